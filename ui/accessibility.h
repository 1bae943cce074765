// Keyboard and screen-reader access to the screens: the keys a learner needs besides the mouse,
// and the names, descriptions and announcements that assistive technology reads out.
#pragma once

class QLineEdit;
class QString;
class QWidget;

namespace verbatelle {

class TForm1;
class TForm2;

// Every push button, radio button and check box of the program draws a 3-pixel frame inside
// itself while it has the keyboard, so the focus is plain to see; sizes and places stay. Set
// once for the application (again does nothing); the quiz screen sets it when it is made.
void ShowKeyboardFocusPlainly();

// Start screen: Enter (main or keypad) presses OK, the digits 1 to 8 select the tenses in their
// order, and the keyboard starts on the selected tense; every control gets a French name.
void MakeStartScreenAccessible(TForm1& form);

// Quiz screen: every control gets a French name, and the answer box is tied to its caption.
void MakeQuizScreenAccessible(TForm2& form);

// The answer box describes the question it answers, so whoever lands in it hears the question.
void DescribeAnswerBox(QLineEdit& answerBox, const QString& question);

// A box of the program's own that brings news (a verdict, a correction) is announced when it
// comes up, as the toolkit's message boxes are.
void AnnounceWhenShown(QWidget& box);

// News shown in a screen without a box (« Juste ! » beside the answer) is read out at once.
void AnnounceNews(QWidget& news);

}  // namespace verbatelle
