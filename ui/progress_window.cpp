/*
 * Shows the learner's progress in a dialog that stacks an empty page and a scrolling page of
 * charts, switching to the charts once any attempt exists. The constructor builds a top row, the
 * two pages (BuildCharts creates the tables and their models) and a bottom row of file path and
 * buttons, then calls Refresh. Refresh runs SummariseProgress over data_ into summary_ for the
 * chosen scope and refills every table; it runs again on SetData and on each change of scope, and
 * always ends by clearing the detail through Choose. Clicking a cell or row, or pressing Enter on
 * it, also calls Choose, which lists that selection's attempts and enables « Réviser ces formes ».
 * Review emits the chosen forms and closes with Accepted, ConfirmErase emits EraseConfirmed only
 * after the word is typed, and CurrentPlace and GoTo save and restore scope, selection, scroll and
 * size.
 */
#include "ui/progress_window.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <functional>

#include "ui/counted.h"
#include "ui/focus_frame.h"
#include "ui/fonts.h"
#include "ui/learner.h"
#include "ui/progress_models.h"

namespace verbatelle {

namespace {

// A paragraph that wraps: it asks for the width given and the lines that width takes, not for
// the narrow, tall box a wrapping label asks for by default.
class Paragraph : public QLabel {
 public:
  // Word wrap makes heightForWidth return the wrapped height, which sizeHint needs.
  Paragraph(const QString& text, int preferredWidth, QWidget* parent)
      : QLabel(text, parent), preferredWidth_(preferredWidth) {
    setWordWrap(true);
  }
  // For a preferred width of 100 average characters, asks for exactly that width and the number of
  // lines the text wraps to at it, so a long legend grows downwards rather than squeezing into a
  // tall, narrow column.
  QSize sizeHint() const override {
    return QSize(preferredWidth_, heightForWidth(preferredWidth_));
  }

 private:
  // Set once at construction; the label's own width still follows the layout.
  int preferredWidth_;
};

// A table whose cell or row the learner chooses by a click, Enter or Return.
class ChoosingTableView : public QTableView {
 public:
  using QTableView::QTableView;
  // Set by the chooser in BuildCharts for the heat map, weak verbs and mistakes only; for the
  // calendar and the attempts it stays empty, so Enter does nothing there.
  std::function<void(const QModelIndex&)> onChoose;
  // The rows a list asks room for; 0: the view's own size.
  int rowsWanted = 0;
  // A grid's whole size, headers and frame included, once fitted; asked before the view is laid
  // out, its own size hint reads the headers' sizes not yet set.
  QSize whole;

  // The fitted size wins when FitGrid has set it; otherwise a list with rowsWanted asks for frame,
  // header and that many default rows. With a frame of 1, a header of 24 and rows of 30, three
  // rows give a height of 2 + 24 + 90 = 116, at the view's usual width.
  QSize sizeHint() const override {
    if (whole.isValid()) return whole;
    const QSize hint = QTableView::sizeHint();
    if (rowsWanted <= 0) return hint;
    return QSize(hint.width(), 2 * frameWidth() + horizontalHeader()->sizeHint().height() +
                                   rowsWanted * verticalHeader()->defaultSectionSize());
  }

 protected:
  // Enter and Return are accepted even with no current cell or no onChoose, so the key stops here
  // and never reaches the dialog, where it could press a default button.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      if (onChoose && currentIndex().isValid()) onChoose(currentIndex());
      event->accept();
      return;
    }
    QTableView::keyPressEvent(event);
  }
};

// Common setup for every table: the view owns its delegate, cells are never edited, Tab leaves the
// table instead of walking its cells, and headers don't highlight with the current cell, since
// shades and the focus frame already mark it.
ChoosingTableView* MakeTable(QWidget* parent, const QString& objectName, const QString& name,
                             const QString& description) {
  auto* view = new ChoosingTableView(parent);
  view->setObjectName(objectName);
  view->setAccessibleName(name);
  view->setAccessibleDescription(description);
  view->setItemDelegate(new ProgressDelegate(view));
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setTabKeyNavigation(false);
  view->setWordWrap(false);
  view->horizontalHeader()->setHighlightSections(false);
  view->verticalHeader()->setHighlightSections(false);
  ShowFocusFrame(view);
  return view;
}

// A list of rows, one chosen at a time, room asked for three.
void MakeRowList(ChoosingTableView* view) {
  // Only read by sizeHint while FitGrid has not set whole, which it never does for lists.
  view->rowsWanted = 3;
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->verticalHeader()->setVisible(false);
  // The last column takes the spare width, so no empty strip shows at the right.
  view->horizontalHeader()->setStretchLastSection(true);
  view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

// A grid of shaded cells: no selection colour over the shades, squares of one size, the whole
// grid in view where there is room, scrolled inside where there is not.
void MakeGrid(QTableView* view, int cellWidth, int cellHeight) {
  // Fixed sections at the default size make every cell exactly cellWidth by cellHeight. A minimum
  // section size of 1 keeps the style's own minimum from raising small cells. AdjustToContents
  // lets the view's hint follow them.
  view->setSelectionMode(QAbstractItemView::NoSelection);
  view->setShowGrid(true);
  view->setGridStyle(Qt::SolidLine);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  view->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->horizontalHeader()->setDefaultSectionSize(cellWidth);
  view->verticalHeader()->setDefaultSectionSize(cellHeight);
  view->horizontalHeader()->setMinimumSectionSize(1);
  view->verticalHeader()->setMinimumSectionSize(1);
}

// Sums the real column widths and row heights with the frame and both headers, so it must run
// after the model holds its new rows; Refresh calls it right after SetRows and SetCalendar.
void FitGrid(ChoosingTableView* view) {
  int width = 2 * view->frameWidth() + view->verticalHeader()->sizeHint().width();
  for (int column = 0; column < view->model()->columnCount(); ++column)
    width += view->columnWidth(column);
  int height = 2 * view->frameWidth() + view->horizontalHeader()->sizeHint().height();
  for (int row = 0; row < view->model()->rowCount(); ++row) height += view->rowHeight(row);
  // Whole where it fits; a few cells and scroll bars where the screen is small or scaled up.
  view->setMaximumSize(width, height);
  // Stored for sizeHint, because before the view is laid out its own hint reads header sizes that
  // are not yet set.
  view->whole = QSize(width, height);
  const int header = view->verticalHeader()->sizeHint().width();
  // The minimum is the vertical header plus one column and 24 pixels wide, and the horizontal
  // header plus three rows and 24 pixels tall, each capped at the whole grid. With a 40-pixel
  // header and 64-pixel cells across many columns, that is 128 pixels wide.
  view->setMinimumSize(
      std::min(width, header + view->horizontalHeader()->defaultSectionSize() + 24),
      std::min(height, view->horizontalHeader()->sizeHint().height() +
                           3 * view->verticalHeader()->defaultSectionSize() + 24));
  // Makes the enclosing layout ask again for the new hint and limits.
  view->updateGeometry();
}

// A legend in one paragraph that wraps where the window is narrow: the caption, then each band's
// shade as a small square with its words beside it.
QWidget* Legend(QWidget* parent, const QString& caption,
                const std::vector<std::pair<QBrush, QString>>& bands, int preferredWidth) {
  // Each band is wrapped in a nowrap span so a square never ends one line while its words start
  // the next; the square is four no-break spaces painted with the brush's colour. Only the colour
  // reaches the HTML, so a hatched brush shows as a flat square.
  QString html = caption.toHtmlEscaped();
  QStringList spoken;
  for (const auto& [brush, text] : bands) {
    html += QStringLiteral(
                " <span style=\"white-space:nowrap\"><span style=\"background-color:%1\">"
                "&nbsp;&nbsp;&nbsp;&nbsp;</span>&nbsp;%2</span>&nbsp;")
                .arg(brush.color().name(), text.toHtmlEscaped());
    spoken << text;
  }
  auto* legend = new Paragraph(html, preferredWidth, parent);
  legend->setObjectName(QStringLiteral("Legend"));
  legend->setTextFormat(Qt::RichText);
  // A screen reader can't read the coloured squares, so the name gives the caption and then each
  // band's words, separated by commas.
  legend->setAccessibleName(caption + QStringLiteral(" ") + spoken.join(QStringLiteral(", ")));
  return legend;
}

// The title is bold through the box's font, which its children inherit, hence Plain on each child.
QGroupBox* Group(QWidget* parent, const QString& title, const QString& objectName) {
  auto* group = new QGroupBox(title, parent);
  group->setObjectName(objectName);
  group->setAccessibleName(title);
  QFont font = group->font();
  font.setBold(true);
  group->setFont(font);
  // Narrow, the title is cut rather than the window scrolled sideways.
  group->setMinimumWidth(12 * QFontMetrics(font).averageCharWidth());
  return group;
}

// Children of a bold group keep the window's face.
template <typename Widget>
Widget* Plain(Widget* widget) {
  // Works on any widget type and hands the same pointer back, so it can wrap a new widget inline
  // where it is assigned.
  QFont font = widget->font();
  font.setBold(false);
  widget->setFont(font);
  return widget;
}

// A few squares in the palette's shades, for the empty state: the map this page will become.
class EmptyPicture : public QWidget {
 public:
  using QWidget::QWidget;
  // Six columns by four rows of 30-pixel squares, matching the loops in paintEvent.
  QSize sizeHint() const override { return QSize(6 * 30, 4 * 30); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The side is the smaller of a sixth of the width and a quarter of the height, so all 6 × 4
    // squares fit; the grid is centred sideways only.
    const int side = std::min(width() / 6, height() / 4);
    const int left = (width() - 6 * side) / 2;
    for (int row = 0; row < 4; ++row)
      for (int column = 0; column < 6; ++column) {
        // Each square is inset 3 pixels on every side, leaving a gap between neighbours.
        const QRect square(left + column * side + 3, row * side + 3, side - 6, side - 6);
        // (row + column) % 7 - 1 runs from -1 to 5: -1 paints the not-asked brush, and 0 to 5
        // cover the six palette steps. Row 0, column 0 gives -1; row 1, column 2 gives 2; row 3,
        // column 5 gives 8 % 7 - 1 = 0.
        const int step = (row + column) % 7 - 1;
        painter.setPen(QColor(0x9E9E9E));
        painter.setBrush(step < 0 ? NotAskedBrush() : QBrush(PaletteStep(step)));
        painter.drawRoundedRect(square, 4, 4);
      }
  }
};

}  // namespace

// offsetFromUtc is in seconds, so 3600 gives 60 minutes. The offset is today's, used for every
// day.
std::chrono::minutes LocalUtcOffset() {
  return std::chrono::minutes(QDateTime::currentDateTime().offsetFromUtc() / 60);
}

// The dialog font is set first, so the QFontMetrics that BuildCharts takes reads the 13-point
// screen font.
ProgressWindow::ProgressWindow(ProgressWindowData data, QWidget* parent)
    : QDialog(parent), data_(std::move(data)) {
  setObjectName(QStringLiteral("ProgressWindow"));
  setWindowTitle(QStringLiteral("Verbatelle — mes progrès"));
  setAccessibleName(QStringLiteral("Mes progrès"));
  setAccessibleDescription(
      QStringLiteral("Ce que tu sais, ce que tu oublies et pourquoi : par temps et personne, par "
                     "jour, par verbe et par sorte d'erreur"));
  setFont(ScreenFont(13));
  auto* column = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  Heading = new QLabel(QStringLiteral("Mes progrès"), this);
  Heading->setObjectName(QStringLiteral("ProgressHeading"));
  Heading->setFont(ScreenFont(20, true));
  top->addWidget(Heading);
  top->addSpacing(16);
  Totals = new QLabel(this);
  Totals->setObjectName(QStringLiteral("ProgressTotals"));
  // The stretch factor of 1 gives the totals the width left between the heading and the scope
  // choice.
  Totals->setWordWrap(true);  // on a narrow or scaled-up screen, two lines rather than sideways
  top->addWidget(Totals, 1);
  ScopeChoice = new QComboBox(this);
  ScopeChoice->setObjectName(QStringLiteral("ScopeChoice"));
  ScopeChoice->addItems(
      {QStringLiteral("Mon entraînement"), QStringLiteral("Tout ce que j'ai pratiqué")});
  ScopeChoice->setAccessibleName(QStringLiteral("Montrer"));
  ScopeChoice->setAccessibleDescription(
      QStringLiteral("Les temps et les verbes de ton entraînement, ou tout ce que tu as pratiqué"));
  top->addWidget(ScopeChoice);
  column->addLayout(top);

  // Refresh picks the page: the empty one while there are no attempts, the charts otherwise.
  Pages = new QStackedWidget(this);
  Pages->setObjectName(QStringLiteral("ProgressPages"));
  EmptyPage = new QWidget(Pages);
  EmptyPage->setObjectName(QStringLiteral("EmptyPage"));
  {
    auto* empty = new QVBoxLayout(EmptyPage);
    empty->addStretch(1);
    auto* picture = new EmptyPicture(EmptyPage);
    // A minimum equal to the hint keeps the picture from being squeezed under its 180 × 120.
    picture->setMinimumSize(picture->sizeHint());
    picture->setAccessibleName(QStringLiteral("Une carte à colorier"));
    empty->addWidget(picture, 0, Qt::AlignHCenter);
    auto* title = new QLabel(QStringLiteral("Tes progrès s'afficheront ici"), EmptyPage);
    title->setObjectName(QStringLiteral("EmptyTitle"));
    title->setFont(ScreenFont(18, true));
    title->setAlignment(Qt::AlignCenter);
    empty->addWidget(title);
    auto* text = new QLabel(
        QStringLiteral(
            "Pas encore de réponse enregistrée. Fais un quiz ou « Ma révision » : chaque "
            "réponse viendra colorer la carte de ce que tu sais, remplir ton calendrier "
            "et montrer les verbes qui te résistent et pourquoi."),
        EmptyPage);
    text->setObjectName(QStringLiteral("EmptyText"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setFont(ScreenFont(15));
    // A fixed width lets the wrapped text work out its own height, which the stretches around it
    // then respect.
    text->setFixedWidth(520);
    // Beside stretches, not aligned: so the box gives the wrapped text the height it needs.
    auto* centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addWidget(text);
    centred->addStretch(1);
    empty->addLayout(centred);
    // The page's accessible name and description repeat the two labels, so it reads as one unit.
    EmptyPage->setAccessibleName(title->text());
    EmptyPage->setAccessibleDescription(text->text());
    empty->addStretch(2);
  }
  Pages->addWidget(EmptyPage);
  ChartsPage = new QScrollArea(Pages);
  ChartsPage->setObjectName(QStringLiteral("ChartsPage"));
  // A resizable widget follows the area's width; with the horizontal bar off, too-wide parts
  // scroll inside themselves.
  ChartsPage->setWidgetResizable(true);
  ChartsPage->setFrameShape(QFrame::NoFrame);
  // Never sideways for the whole window: what is too wide scrolls inside its own part.
  ChartsPage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Pages->addWidget(ChartsPage);
  column->addWidget(Pages, 1);
  // Must run before the connections and the tab order below, which use ReviseButton, HeatMap,
  // Calendar and the other tables that BuildCharts creates.
  BuildCharts();

  auto* bottom = new QHBoxLayout;
  auto* fileCaption = new QLabel(QStringLiteral("Fichier de tes réponses :"), this);
  bottom->addWidget(fileCaption);
  DataFile = new QLabel(this);
  DataFile->setObjectName(QStringLiteral("DataFile"));
  DataFile->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // A selectable label takes no focus by default; StrongFocus lets the keyboard reach it to select
  // and copy the path.
  DataFile->setFocusPolicy(Qt::StrongFocus);
  DataFile->setAccessibleName(fileCaption->text());
  DataFile->setToolTip(QStringLiteral("Sélectionne le chemin pour le copier (Ctrl+C)"));
  ShowFocusFrame(DataFile);
  // A long path is cut where the window is narrow, whole in its tooltip and when selected.
  DataFile->setMinimumWidth(8 * fontMetrics().averageCharWidth());
  // The buddy lets the caption's label lead to the path.
  fileCaption->setBuddy(DataFile);
  bottom->addWidget(DataFile, 1);
  ExportButton = new QPushButton(QStringLiteral("Exporter (CSV)…"), this);
  ExportButton->setObjectName(QStringLiteral("ExportButton"));
  ExportButton->setToolTip(QStringLiteral("Enregistre toutes tes réponses dans un fichier CSV"));
  EraseButton = new QPushButton(QStringLiteral("Tout effacer…"), this);
  EraseButton->setObjectName(QStringLiteral("EraseButton"));
  EraseButton->setToolTip(QStringLiteral("Efface toutes tes réponses, après confirmation"));
  CloseButton = new QPushButton(QStringLiteral("Fermer"), this);
  CloseButton->setObjectName(QStringLiteral("CloseButton"));
  CloseButton->setToolTip(QStringLiteral("Retour à l'écran d'accueil (Échap)"));
  for (QPushButton* button : {ExportButton, EraseButton, CloseButton}) bottom->addWidget(button);
  column->addLayout(bottom);

  // Any scope change recomputes every figure, and Refresh's final Choose drops the current
  // selection.
  connect(ScopeChoice, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
  connect(ReviseButton, &QPushButton::clicked, this, &ProgressWindow::Review);
  connect(ExportButton, &QPushButton::clicked, this, &ProgressWindow::ExportRequested);
  connect(EraseButton, &QPushButton::clicked, this, &ProgressWindow::ConfirmErase);
  // Closing rejects, while Review accepts, so the caller can tell a review request from a plain
  // close.
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);

  // Links each widget to the next, 10 links for 11 widgets. Hidden or disabled ones, such as the
  // scope choice without a plan, are skipped by Qt's focus chain.
  QWidget* order[] = {ScopeChoice,  HeatMap,  Calendar,     WeakVerbs,   Mistakes,   Attempts,
                      ReviseButton, DataFile, ExportButton, EraseButton, CloseButton};
  for (std::size_t place = 1; place < std::size(order); ++place)
    setTabOrder(order[place - 1], order[place]);

  // Runs before focus and sizing, so the current page, the fitted grids and the texts are set when
  // the window measures itself.
  Refresh();
  // The keyboard starts on the map, or on « Fermer » while there is nothing to show.
  if (data_.attempts.empty())
    CloseButton->setFocus(Qt::OtherFocusReason);
  else
    HeatMap->setFocus(Qt::OtherFocusReason);
  // Every part in view where the screen has room for it (1280 × 800 does); on a smaller or
  // scaled-up screen the window fills it and its parts scroll inside.
  // Measured as on screen: every box asks anew for what its parts now ask, not when the events
  // their new sizes post are handled.
  for (QWidget* part : findChildren<QWidget*>()) part->updateGeometry();
  // Invalidating every layout and then activating the top one makes sizeHint below read the sizes
  // just set, not stale cached ones.
  for (QLayout* box : findChildren<QLayout*>()) box->invalidate();
  layout()->activate();
  const QScreen* screen = QGuiApplication::primaryScreen();
  // The screen's free area minus 16 by 40 pixels; with no primary screen, the window's own hint
  // bounds nothing.
  const QSize room = screen ? screen->availableGeometry().size() - QSize(16, 40) : sizeHint();
  resize(sizeHint().boundedTo(room));
}

ProgressWindow::~ProgressWindow() = default;

// On the empty page this is the dialog's usual hint. On the charts it adds what the scroll area's
// capped hint hides: with a dialog hint 500 tall, a page hint of 300 and charts of 700, it asks
// for 500 + 400 = 900. The width is the larger of the hint and the charts plus the layout's side
// margins.
QSize ProgressWindow::sizeHint() const {
  // A scroll area asks for a capped size; the window asks for what its page holds.
  const QSize hint = QDialog::sizeHint();
  if (Pages->currentWidget() != ChartsPage) return hint;
  const QSize page = ChartsPage->sizeHint();
  const QSize charts = ChartsPage->widget()->sizeHint();
  const QMargins margins = layout()->contentsMargins();
  return QSize(std::max(hint.width(), charts.width() + margins.left() + margins.right()),
               hint.height() + std::max(0, charts.height() - page.height()));
}

// Creates the five tables with their models, all parented to this window, and the legends and
// lines that Refresh fills.
void ProgressWindow::BuildCharts() {
  auto* charts = new QWidget(ChartsPage);
  charts->setObjectName(QStringLiteral("Charts"));
  // Two bands: what the learner knows and the days practised; under them, side by side, the
  // verbs that resist, the kinds of mistakes and the answers chosen.
  auto* bands = new QVBoxLayout(charts);
  auto* top = new QHBoxLayout;
  auto* bottom = new QHBoxLayout;
  bands->addLayout(top);
  bands->addLayout(bottom, 1);
  // The dialog's font metrics, from which every cell size, minimum height and paragraph width
  // below is derived.
  const QFontMetrics metrics(font());

  // What the learner knows: tense by person.
  QGroupBox* known =
      Group(charts,
            QStringLiteral("Ce que tu sais : tes réponses, et ce qui tiendra dans %1 jours")
                .arg(ChanceDays),
            QStringLiteral("HeatMapGroup"));
  auto* knownColumn = new QVBoxLayout(known);
  auto* heatMap = MakeTable(
      known, QStringLiteral("HeatMap"),
      QStringLiteral("Réponses justes et chances de réussir dans %1 jours, par temps et personne")
          .arg(ChanceDays),
      QStringLiteral("Flèches : passer d'une case à l'autre ; Entrée : voir les "
                     "réponses de la case et réviser ces formes"));
  // HeatMap keeps the pointer wrapped by Plain; the static_casts to ChoosingTableView elsewhere
  // hold because MakeTable creates it.
  HeatMap = Plain(heatMap);
  HeatMap->setWordWrap(true);  // two lines a cell
  heatMapModel_ = new HeatMapModel(this);
  HeatMap->setModel(heatMapModel_);
  // Two lines a cell: the record, then the chance.
  MakeGrid(HeatMap,
           std::max({64, metrics.horizontalAdvance(QStringLiteral("≈100\u00A0%")) + 14,
                     metrics.horizontalAdvance(QStringLiteral("888/888 ✗88")) + 8}),
           2 * metrics.lineSpacing() + 6);
  knownColumn->addWidget(HeatMap);
  std::vector<std::pair<QBrush, QString>> chanceBands;
  for (int step = 0; step < PaletteSteps; ++step)
    chanceBands.emplace_back(QBrush(PaletteStep(step)), ChanceBandText(step));
  // Eight legend entries: the six palette steps in order, then the shade for a form missed last,
  // then the hatched not-asked grey.
  chanceBands.emplace_back(MissedLastBrush(), QStringLiteral("✗ à revoir"));
  chanceBands.emplace_back(NotAskedBrush(), QStringLiteral("— pas demandé"));
  knownColumn->addWidget(Plain(Legend(
      known,
      QStringLiteral(
          "Chaque case : tes réponses justes sur données, puis ta chance de réussir dans "
          "%1 jours sans réviser (sa couleur) ; ✗2 : deux verbes ratés la dernière fois, à revoir.")
          .arg(ChanceDays),
      chanceBands, 100 * metrics.averageCharWidth())));
  // Empty here; Refresh sets its text and shows it only when data_.due has a value.
  DueLine = Plain(new Paragraph(QString(), 100 * metrics.averageCharWidth(), known));
  DueLine->setObjectName(QStringLiteral("DueLine"));
  DueLine->setWordWrap(true);
  knownColumn->addWidget(DueLine);
  knownColumn->addStretch(1);
  top->addWidget(known);

  // The days practised.
  QGroupBox* days =
      Group(charts, QStringLiteral("Tes jours d'entraînement"), QStringLiteral("CalendarGroup"));
  auto* daysColumn = new QVBoxLayout(days);
  Calendar = Plain(MakeTable(days, QStringLiteral("Calendar"),
                             QStringLiteral("Réponses par jour, les douze dernières semaines"),
                             QStringLiteral("Une colonne par semaine, du lundi au dimanche ; "
                                            "flèches : passer d'un jour à l'autre")));
  calendarModel_ = new CalendarModel(this);
  Calendar->setModel(calendarModel_);
  // The smaller header font is set before it is measured, so monthWidth is taken in the font the
  // header draws with.
  Calendar->horizontalHeader()->setFont(ScreenFont(11));
  const QFontMetrics monthMetrics(Calendar->horizontalHeader()->font());
  int monthWidth = 0;
  // The widest French short month name sets the least column width, so any week's month label
  // fits; three digits plus 8 pixels is the other bound.
  for (int month = 1; month <= 12; ++month)
    monthWidth =
        std::max(monthWidth, monthMetrics.horizontalAdvance(
                                 QLocale(QLocale::French).monthName(month, QLocale::ShortFormat)));
  MakeGrid(Calendar, std::max(monthWidth + 4, metrics.horizontalAdvance(QStringLiteral("888")) + 8),
           metrics.height() + 12);
  daysColumn->addWidget(Calendar);
  // One square per entry, in this order: the light grey for a day with no answers, then the listed
  // palette steps, each with AnswersBandText of that step.
  std::vector<std::pair<QBrush, QString>> answerBands = {
      {QBrush(QColor(0xF7F7F7)), AnswersBandText(-1)}};
  for (int step : {0, 1, 2, 4, 5})
    answerBands.emplace_back(QBrush(PaletteStep(step)), AnswersBandText(step));
  daysColumn->addWidget(Plain(Legend(days, QStringLiteral("Réponses dans la journée :"),
                                     answerBands, 64 * metrics.averageCharWidth())));
  // Filled by Refresh from the calendar's current run.
  RunLine = Plain(new Paragraph(QString(), 64 * metrics.averageCharWidth(), days));
  RunLine->setObjectName(QStringLiteral("RunLine"));
  RunLine->setWordWrap(true);
  RunLine->setFont(ScreenFont(15, true));
  daysColumn->addWidget(RunLine);
  daysColumn->addStretch(1);
  top->addWidget(days, 1);

  // The verbs that fail most.
  QGroupBox* weak = Group(charts, QStringLiteral("Les verbes qui te résistent"),
                          QStringLiteral("WeakVerbsGroup"));
  auto* weakColumn = new QVBoxLayout(weak);
  WeakVerbs =
      Plain(MakeTable(weak, QStringLiteral("WeakVerbs"),
                      QStringLiteral("Les verbes qui te résistent, les plus faibles d'abord"),
                      QStringLiteral("Entrée : voir les réponses de ce verbe et les réviser")));
  weakVerbsModel_ = new WeakVerbsModel(data_.utcOffset, this);
  WeakVerbs->setModel(weakVerbsModel_);
  // MakeRowList asks room for three rows, but the minimum height asks for four rows' worth, so the
  // list never shrinks below it.
  MakeRowList(static_cast<ChoosingTableView*>(WeakVerbs));
  WeakVerbs->setMinimumHeight(4 * (metrics.height() + 10));
  weakColumn->addWidget(WeakVerbs);
  bottom->addWidget(weak, 1);

  // The misses by kind.
  QGroupBox* kinds =
      Group(charts, QStringLiteral("Tes erreurs, par sorte"), QStringLiteral("MistakesGroup"));
  auto* kindsColumn = new QVBoxLayout(kinds);
  Mistakes = Plain(MakeTable(kinds, QStringLiteral("Mistakes"),
                             QStringLiteral("Tes erreurs par sorte, les plus fréquentes d'abord"),
                             QStringLiteral("Entrée : voir ces réponses et réviser ces formes")));
  mistakesModel_ = new MistakesModel(this);
  Mistakes->setModel(mistakesModel_);
  MakeRowList(static_cast<ChoosingTableView*>(Mistakes));
  Mistakes->setWordWrap(true);
  // When a column is resized the wrapped kinds change their line count, so the rows are measured
  // again.
  connect(Mistakes->horizontalHeader(), &QHeaderView::sectionResized, Mistakes,
          [this] { Mistakes->resizeRowsToContents(); });
  kindsColumn->addWidget(Mistakes);
  bottom->addWidget(kinds, 1);

  // The answers behind what was chosen.
  QGroupBox* detail = Group(charts, QStringLiteral("Tes réponses"), QStringLiteral("DetailGroup"));
  auto* detailColumn = new QVBoxLayout(detail);
  auto* detailTop = new QHBoxLayout;
  // Its text is set by Choose, on every refresh and selection.
  DetailHeading = Plain(new Paragraph(QString(), 48 * metrics.averageCharWidth(), detail));
  DetailHeading->setObjectName(QStringLiteral("DetailHeading"));
  DetailHeading->setWordWrap(true);
  detailTop->addWidget(DetailHeading, 1);
  detailColumn->addLayout(detailTop);
  Attempts = Plain(MakeTable(detail, QStringLiteral("Attempts"), QStringLiteral("Tes réponses"),
                             QStringLiteral("Date, question, ta réponse et son verdict, les plus "
                                            "récentes d'abord")));
  attemptsModel_ = new AttemptsModel(this);
  Attempts->setModel(attemptsModel_);
  MakeRowList(static_cast<ChoosingTableView*>(Attempts));
  // Keeps room for at least three rows of attempts however tall the rest of the page is.
  Attempts->setMinimumHeight(3 * (metrics.height() + 10));
  detailColumn->addWidget(Attempts, 1);
  ReviseButton = Plain(new QPushButton(QStringLiteral("Réviser ces formes"), detail));
  ReviseButton->setObjectName(QStringLiteral("ReviseButton"));
  ReviseButton->setToolTip(QStringLiteral("Une révision sur exactement ces formes"));
  // Under the answers, so a narrow window never cuts it.
  detailColumn->addWidget(ReviseButton, 0, Qt::AlignRight);
  bottom->addWidget(detail, 1);

  // The generic lambda takes any model with SelectionAt and TitleAt. Both Enter, through onChoose,
  // and a click call Choose with that model's selection and title for the index, so the two paths
  // act alike.
  auto chooser = [this](QTableView* view, auto* model) {
    static_cast<ChoosingTableView*>(view)->onChoose = [this, model](const QModelIndex& index) {
      Choose(model->SelectionAt(index), model->TitleAt(index));
    };
    connect(view, &QAbstractItemView::clicked, this, [view](const QModelIndex& index) {
      static_cast<ChoosingTableView*>(view)->onChoose(index);
    });
  };
  // Only these three tables choose; the calendar and the attempts list never call Choose.
  chooser(HeatMap, heatMapModel_);
  chooser(WeakVerbs, weakVerbsModel_);
  chooser(Mistakes, mistakesModel_);
  // Set after the whole layout is built, so the area's widget has its final size hint, which
  // sizeHint reads.
  ChartsPage->setWidget(charts);
}

// Replaces all data and recomputes; the scope choice keeps its index.
void ProgressWindow::SetData(ProgressWindowData data) {
  data_ = std::move(data);
  Refresh();
}

void ProgressWindow::Refresh() {
  // A plan counts when it names any tense or any verb.
  const bool hasPlan = !data_.plan.tenses.empty() || !data_.plan.verbs.empty();
  ScopeChoice->setVisible(hasPlan && !data_.attempts.empty());
  // The plan scope applies only when a plan exists and the first entry, « Mon entraînement », is
  // chosen; otherwise a default ProgressScope is used. The hidden combo's index is still read, so
  // a plan that appears later finds the last choice.
  scope_ = hasPlan && ScopeChoice->currentIndex() == 0 ? data_.plan : ProgressScope{};
  ProgressOptions options;
  options.now = data_.now;
  options.utcOffset = data_.utcOffset;
  options.scope = scope_;
  options.chanceAfter = std::chrono::days(ChanceDays);
  // Every figure below comes from summary_, recomputed from the raw attempts on each call.
  summary_ = SummariseProgress(data_.attempts, data_.recall, options);

  const bool empty = data_.attempts.empty();
  Pages->setCurrentWidget(empty ? static_cast<QWidget*>(EmptyPage) : ChartsPage);
  ExportButton->setEnabled(!empty);
  // Erasing needs attempts and no refusal; the refusal text becomes the tooltip, so the learner
  // sees why the button is off.
  EraseButton->setEnabled(!empty && data_.eraseRefused.isEmpty());
  EraseButton->setToolTip(data_.eraseRefused);
  DataFile->setText(data_.dataFile.isEmpty()
                        ? QStringLiteral("aucun : les réponses de cette séance ne sont pas gardées")
                        : data_.dataFile);
  const ProgressTotals& totals = summary_.totals;
  // The percentage guards a zero divisor: 50 attempts with 43 right gives 0.86, none gives 0. With
  // no attempts the totals are blank.
  Totals->setText(
      empty ? QString()
            : QStringLiteral("%1, %2 justes, %3, %4")
                  .arg(Counted(totals.attempts, QStringLiteral("réponse"),
                               QStringLiteral("réponses")),
                       PercentText(totals.attempts ? double(totals.right) / totals.attempts : 0),
                       Counted(totals.forms, QStringLiteral("forme"), QStringLiteral("formes")),
                       Counted(totals.days, QStringLiteral("jour d'entraînement"),
                               QStringLiteral("jours d'entraînement"))));
  Totals->setAccessibleName(Totals->text());

  heatMapModel_->SetRows(summary_.heatMap);
  // Fitted after SetRows, because FitGrid reads the model's new row and column counts.
  FitGrid(static_cast<ChoosingTableView*>(HeatMap));
  // The current cell survives a refresh when it is still valid; otherwise the keyboard starts at
  // the first cell.
  if (!HeatMap->currentIndex().isValid()) HeatMap->setCurrentIndex(heatMapModel_->index(0, 0));
  calendarModel_->SetCalendar(summary_.calendar);
  FitGrid(static_cast<ChoosingTableView*>(Calendar));
  // The current day is the row DayOfWeek gives for today, in the last column.
  Calendar->setCurrentIndex(
      calendarModel_->index(DayOfWeek(summary_.calendar.today), calendarModel_->columnCount() - 1));
  // The offset is passed again, so the list follows the offset of the latest data, not only the
  // one given at construction.
  weakVerbsModel_->SetVerbs(summary_.weakVerbs, data_.utcOffset);
  WeakVerbs->resizeColumnsToContents();
  // A long tense is cut (whole in the tooltip), so the record and the chance keep their room.
  WeakVerbs->setColumnWidth(
      1, std::min(WeakVerbs->columnWidth(1), 13 * fontMetrics().averageCharWidth()));
  WeakVerbs->setCurrentIndex(weakVerbsModel_->index(0, 0));
  mistakesModel_->SetBars(summary_.mistakes);
  Mistakes->resizeColumnsToContents();
  // A long kind wraps, so the example beside it keeps its room.
  Mistakes->setColumnWidth(
      0, std::min(Mistakes->columnWidth(0), 16 * fontMetrics().averageCharWidth()));
  Mistakes->resizeRowsToContents();
  Mistakes->setCurrentIndex(mistakesModel_->index(0, 0));

  // The count « Ma révision » shows on the start screen and asks in its round. With a plan it
  // counts the plan's forms only, whichever forms the figures above cover: the line says so.
  DueLine->setVisible(data_.due.has_value());
  if (data_.due) {
    // NextDueText is given the next due time only when nothing is due now, so « next » is empty
    // whenever forms are due.
    const int due = data_.due->now;
    const QString next = QString::fromStdU16String(
        NextDueText(due > 0 ? std::nullopt : data_.due->next, data_.now, data_.utcOffset));
    const QString ofPlan = hasPlan ? QStringLiteral(" de ton entraînement") : QString();
    // The first arg fills %1 with the count and %2 with the plan words, the second fills %3 with
    // the bare number, which matches the label on « Ma révision ».
    if (due > 0)
      DueLine->setText(
          QStringLiteral("À revoir aujourd'hui : %1%2 maintenant, celles de « Ma révision (%3) ».")
              .arg(Counted(due, QStringLiteral("forme"), QStringLiteral("formes")), ofPlan)
              .arg(due));
    else
      DueLine->setText(QStringLiteral("À revoir aujourd'hui : rien maintenant") +
                       (hasPlan ? QStringLiteral(" dans ton entraînement.") : QStringLiteral(".")) +
                       (next.isEmpty() ? QString() : QStringLiteral(" ") + next + u'.'));
  }
  DueLine->setAccessibleName(DueLine->text());
  const PracticeCalendar& calendar = summary_.calendar;
  const QString run = Counted(calendar.currentRun, QStringLiteral("jour"), QStringLiteral("jours"));
  // Three cases: no run, a run that includes today, or a run still open to extending today.
  if (calendar.currentRun == 0)
    RunLine->setText(
        QStringLiteral("Pas de série en cours : un quiz aujourd'hui en commence une."));
  else if (calendar.practisedToday)
    RunLine->setText(QStringLiteral("Série en cours : %1 d'affilée.").arg(run));
  else
    RunLine->setText(
        QStringLiteral("Série en cours : %1 d'affilée. Entraîne-toi aujourd'hui pour la prolonger.")
            .arg(run));
  RunLine->setAccessibleName(RunLine->text());

  // Every refresh clears the detail, so a selection from an earlier scope or data never shows
  // attempts the figures no longer cover.
  Choose(std::nullopt, QString());
}

// The attempts and forms come from SelectAttempts over the raw attempts. With no selection
// everything stays empty and « Réviser » is disabled.
void ProgressWindow::Choose(const std::optional<ProgressSelection>& selection,
                            const QString& title) {
  selection_ = selection;
  selectionTitle_ = title;
  SelectedAttempts selected;
  // The current scope is passed, so the attempts listed match the figures the cell was chosen
  // from.
  if (selection) selected = SelectAttempts(data_.attempts, *selection, scope_);
  selectedForms_ = selected.forms;
  const int count = static_cast<int>(selected.attempts.size());
  attemptsModel_->SetAttempts(std::move(selected.attempts), data_.utcOffset);
  Attempts->resizeColumnsToContents();
  ReviseButton->setEnabled(!selectedForms_.empty());
  // Three headings: no title is the prompt shown after a refresh; a title without a selection is a
  // cell never asked; otherwise the title with its counts of answers and forms.
  if (title.isEmpty())
    DetailHeading->setText(
        QStringLiteral("Choisis une case, un verbe ou une sorte d'erreur (clic ou Entrée) : ses "
                       "réponses ici, à réviser."));
  else if (!selection)
    DetailHeading->setText(
        title + QStringLiteral(" : rien à montrer, cette case n'a pas encore été demandée."));
  else
    DetailHeading->setText(
        QStringLiteral("%1 : %2, %3")
            .arg(title, Counted(count, QStringLiteral("réponse"), QStringLiteral("réponses")),
                 Counted(static_cast<int>(selectedForms_.size()), QStringLiteral("forme"),
                         QStringLiteral("formes"))));
  Attempts->setAccessibleName(QStringLiteral("Tes réponses") +
                              (title.isEmpty() ? QString() : QStringLiteral(" : ") + title));
  DetailHeading->setAccessibleName(DetailHeading->text());
  // Only a choice with attempts moves the keyboard to the list and scrolls the revise button into
  // view; the empty cases leave focus where it was.
  if (selection && count > 0) {
    Attempts->setCurrentIndex(attemptsModel_->index(0, 0));
    Attempts->setFocus(Qt::OtherFocusReason);
    ChartsPage->ensureWidgetVisible(ReviseButton);
  }
}

// The scroll is read from the charts page, so a place taken on the empty page keeps whatever value
// its scroll bar holds.
ProgressWindow::Place ProgressWindow::CurrentPlace() const {
  return {ScopeChoice->currentIndex(), selection_, selectionTitle_,
          ChartsPage->verticalScrollBar()->value(), size()};
}

// Order matters: the scope change may run Refresh, which clears the selection, so Choose comes
// after it. The scroll is set last because Choose may have scrolled to the revise button. An index
// equal to the current one emits no signal and leaves the figures as they are.
void ProgressWindow::GoTo(const Place& place) {
  if (place.size.isValid()) resize(place.size);
  ScopeChoice->setCurrentIndex(place.scope);
  Choose(place.selection, place.title);
  ChartsPage->verticalScrollBar()->setValue(place.scroll);
}

// The forms are copied into chosenForms_ before the signal, so they still hold when the dialog
// closes with Accepted.
void ProgressWindow::Review() {
  if (selectedForms_.empty()) return;
  chosenForms_ = selectedForms_;
  emit ReviewRequested(chosenForms_);
  accept();
}

// A local modal box: the erase button starts disabled and turns on only while the trimmed text
// reads « effacer ».
void ProgressWindow::ConfirmErase() {
  // A word to type: no sequence of Tab and Return erases.
  QDialog box(this);
  box.setObjectName(QStringLiteral("EraseConfirmation"));
  box.setWindowTitle(QStringLiteral("Tout effacer ?"));
  auto* column = new QVBoxLayout(&box);
  auto* text = new QLabel(
      QStringLiteral("Effacer toutes tes réponses, tes révisions et leurs copies de sauvegarde ? "
                     "Cela ne peut pas être annulé.\n\nPour les garder, choisis d'abord "
                     "« Exporter (CSV)… ».\n\nPour confirmer, écris « effacer » :"),
      &box);
  text->setWordWrap(true);
  column->addWidget(text);
  auto* word = new QLineEdit(&box);
  word->setObjectName(QStringLiteral("EraseWord"));
  word->setAccessibleName(QStringLiteral("Écris « effacer » pour confirmer"));
  text->setBuddy(word);
  column->addWidget(word);
  auto* buttons = new QDialogButtonBox(&box);
  QPushButton* erase =
      buttons->addButton(QStringLiteral("Tout effacer"), QDialogButtonBox::DestructiveRole);
  erase->setObjectName(QStringLiteral("EraseConfirmButton"));
  QPushButton* keep = buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
  // With erase never default or auto-default and « Annuler » default, Return in the text field
  // cancels instead of erasing.
  erase->setAutoDefault(false);
  erase->setEnabled(false);
  keep->setDefault(true);
  connect(word, &QLineEdit::textChanged, erase, [erase](const QString& typed) {
    erase->setEnabled(typed.trimmed() == QStringLiteral("effacer"));
  });
  connect(erase, &QPushButton::clicked, &box, &QDialog::accept);
  connect(keep, &QPushButton::clicked, &box, &QDialog::reject);
  column->addWidget(buttons);
  word->setFocus();
  // The word is checked again after the box closes, so only an accepted box with the right word
  // emits EraseConfirmed.
  if (box.exec() == QDialog::Accepted && word->text().trimmed() == QStringLiteral("effacer"))
    emit EraseConfirmed();
}

}  // namespace verbatelle
