#include <gtest/gtest.h>
#include "table_text.h"
