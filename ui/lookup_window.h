// « Conjuguer un verbe… »: a window beside the drill where the learner types a verb and reads its
// whole table, every tense with its pronouns, as the command-line conjugator prints it. The
// nearest verbs follow the typing (accents and capitals forgiven); Down and Up move among them,
// Enter shows the chosen verb's table, Escape closes the window.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;

namespace verbatelle {

struct VerbEntry;

class LookupWindow : public QDialog {
  Q_OBJECT

 public:
  // A window of its own (not modal); the parent only keeps it and places it.
  explicit LookupWindow(QWidget* parent = nullptr);

  // Shows the parent's lookup window, made on first use, in front and with the keyboard in the
  // search box, its text selected so that typing replaces it.
  static LookupWindow* Open(QWidget* parent);

  // The verb whose table is shown, as a dictionary names it ("se souvenir", "se taire"); empty
  // when the window shows a message instead.
  QString ShownHeading() const;
  // The infinitive behind that table ("souvenir", "taire"); empty likewise.
  QString ShownVerb() const;
  // The suggestions in their order, as the list shows them.
  QStringList Suggestions() const;
  // What the table area says, as plain text: the table one line a row, or the message.
  QString ShownText() const;

  QLabel* SearchLabel;
  QLineEdit* SearchBox;
  QLabel* SuggestionsLabel;
  QListWidget* SuggestionList;
  QTextBrowser* Table;
  QLabel* KeysHint;
  QPushButton* CloseButton;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Reads the search box: new suggestions, and the table when the text names a verb.
  void Search(const QString& text);
  // The table of the current suggestion; the search box then names that verb.
  void ChooseCurrent();
  void ShowTable(const VerbEntry& entry, const QString& note);
  void ShowMessage(const QString& html, const QString& plain);
  void MoveInSuggestions(int steps);

  QString shownVerb_;
  QString shownHeading_;
  bool selectWhenFocused_ = false;  // the search box's text is selected once the window is back
};

}  // namespace verbatelle
