#include "ui/pad/window.h"

#include <unistd.h>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "store/code_page.h"
#include "support/file_size_limit.h"
#include "ui/pad/editor.h"
#include "ui/pad/pad_fixture.h"
#include "ui/pad/rhyme_panel.h"
#include "ui/pad/spelling_highlighter.h"
#include "ui/pad/verse_margin.h"
#include "verse/verse.h"

namespace zizu {
namespace {

using namespace ui;  // the layer under test
using test::MainWindowTest;

// A stanza of four lines (ABAB), an empty line, and a stanza of two (AA).
constexpr char kStanzas[] = "Det jaor\nis kroa\nmien haor\ndoa\n\nveur haor\nzwaor";

// A main window on a small dialect dictionary with rhymes on "aor" and "oa"; the pad keeps its
// text and settings in the test's own folder. Questions are answered by `desktop_.answer` and
// recorded.
class WerkbladTest : public test::PadFoldersTest<MainWindowTest> {
 protected:
  void SetUp() override {
    PadFoldersTest::SetUp();
    // The texts here are in the dialect, short enough for "Automatisch" to take some for Dutch;
    // each stanza in its own language has tests of its own (werkblad_stanza_test.cpp).
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "zizuzazaduravid", "werkblad")
        .setValue("taal", 0);
    WritePadSources(
        "jaor;zn;onz.;'t;jaore;de;j\xC3\xA4\xC3\xB6rke;'t;;jaar;\r\n"
        "haor;zn;onz.;'t;haore;de;h\xC3\xA4\xC3\xB6rke;'t;;haar;\r\n"
        "Naejaor;zn;;;;;;;;Nieuwjaar;\r\n"
        "zwaor;bn;bn;;zwaorder;;zwaorste;;;zwaar;\r\n"
        "kroa;zn;vr.;de;kroaje;de;kroake;'t;;kraai;\r\n"
        "doa;bw;;;;;;;;daar;\r\n",
        "**\r\noa\r\nao\r\n");
  }

  // What the pad's kept copy holds now (nothing when it cannot be read).
  static KeptCopy Kept(Werkblad& pad) {
    KeptCopy kept;
    DecodeKeptCopy(FileBytes(pad.kept().KeptCopyPath()).toStdString(), kept);
    return kept;
  }

  // The main window's pad, shown, with `text` typed into it.
  Werkblad& PadWith(const QString& text) {
    Werkblad& pad = *Start().Pad();
    pad.ShowPad();
    Type(pad.text, text);
    Settle();
    return pad;
  }

  // Types `text` as keystrokes, "\n" as Enter, characters beyond ASCII as the text of a key.
  static void Type(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
      if (c == QLatin1Char('\n')) {
        QTest::keyClick(widget, Qt::Key_Return);
      } else if (c.unicode() < 0x80) {
        QTest::keyClick(widget, c.toLatin1());
      } else {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
      }
    }
  }

  // Lets the panel follow the text once typing pauses.
  static void Settle() {
    WaitForTypingPause();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

  static void MoveCursor(Werkblad& pad, int position) {
    QTextCursor cursor = pad.text->textCursor();
    cursor.setPosition(position);
    pad.text->setTextCursor(cursor);
    Settle();
  }

  static QStringList Margin(const PadEdit& text) {
    QStringList lines;
    for (int i = 0; i < text.document()->blockCount(); ++i) {
      const VerseLine line = text.LineInfo(i);
      lines << (line.hasWords ? QString::number(line.syllables) + QLatin1Char(' ') +
                                    QString::fromStdU16String(line.letter)
                              : QString());
    }
    return lines;
  }
};

TEST_F(WerkbladTest, AltWOpensThePadWithTheFocusInTheText) {
  MainWindow& form = Start();
  EXPECT_EQ(form.padButton->text(), "&Werkblad");
  // In the free strip left of "Info", as high, in the same font.
  EXPECT_EQ(form.padButton->geometry().right() + 1 + 6, form.infoButton->x());
  EXPECT_EQ(form.padButton->y(), form.infoButton->y());
  EXPECT_EQ(form.padButton->height(), form.infoButton->height());
  EXPECT_EQ(form.padButton->font(), form.infoButton->font());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
  // The mnemonic presses the button as a click would, shortly after the key.
  auto shownPad = [] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* pad = qobject_cast<Werkblad*>(window); pad != nullptr && pad->isVisible()) {
        return pad;
      }
    }
    return static_cast<Werkblad*>(nullptr);
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return shownPad() != nullptr; }));
  Werkblad* pad = shownPad();
  EXPECT_EQ(pad, form.Pad());
  EXPECT_EQ(pad->windowTitle(), ":: Werkblad — naamloos[*]");
  // A screen reader names the window by its title, not by one of its commands.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(pad)->text(QAccessible::Name),
            ":: Werkblad — naamloos");
  EXPECT_TRUE(QTest::qWaitForWindowActive(pad));
  EXPECT_EQ(QApplication::focusWidget(), pad->text);
  const QStringList languages = Items(pad->language);
  EXPECT_EQ(languages, QStringList({"Brimmels Dialect", "Nederlands", "Automatisch"}));
  for (QWidget* control : std::initializer_list<QWidget*>{
           pad->text, pad->text->margin(), pad->language, pad->rhymes->kind, pad->rhymes->syllables,
           pad->rhymes->list, pad->rhymes->heading}) {
    EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
  }
}

// Every control of the tool bar, and the bar itself, is named for a screen reader, every check
// box too, and the descriptions say what the commands do.
TEST_F(WerkbladTest, TheToolBarAndEveryControlOnItAreNamedAndDescribed) {
  Werkblad& pad = PadWith("");
  auto* bar = pad.findChild<QToolBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name), "Werkbalk");
  QList<QWidget*> controls = bar->findChildren<QWidget*>();
  for (QCheckBox* box : pad.findChildren<QCheckBox*>()) controls << box;
  for (QWidget* control : controls) {
    const bool named =
        qobject_cast<QLabel*>(control) == nullptr && !control->inherits("QToolBarSeparator");
    if (!control->isVisibleTo(&pad) || !named) continue;
    const QString name = QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
    EXPECT_FALSE(name.isEmpty()) << control->metaObject()->className();
  }
  const auto description = [bar](QAction* action) {
    return bar->widgetForAction(action)->accessibleDescription();
  };
  EXPECT_EQ(description(pad.saveAction), "Slaat de tekst op");
  EXPECT_EQ(description(pad.saveAsAction),
            "Vraagt in welk bestand de tekst komt en slaat hem daar op");
}

TEST_F(WerkbladTest, MarginShowsSyllablesAndRhymeLettersPerStanza) {
  Werkblad& pad = PadWith(kStanzas);
  // The descriptions below leave out the unknown words (werkblad_stanza_test.cpp counts them).
  pad.spellingBox->setChecked(false);
  EXPECT_EQ(Margin(*pad.text), QStringList({"2 A", "2 B", "2 A", "1 B", "", "2 A", "1 A"}));
  // The margin's description is made when a screen reader asks for it.
  EXPECT_TRUE(pad.text->margin()->accessibleDescription().isEmpty());
  QAccessibleInterface* margin = QAccessible::queryAccessibleInterface(pad.text->margin());
  ASSERT_NE(margin, nullptr);
  EXPECT_TRUE(margin->text(QAccessible::Description)
                  .startsWith("Regel 1: 2 lettergrepen, rijm A; Regel 2: 2 lettergrepen, rijm B"));
  EXPECT_EQ(pad.text->accessibleDescription(), "Regel 7: 1 lettergreep, rijm A");
  EXPECT_NE(VerseMargin::LetterColour(u"A"), VerseMargin::LetterColour(u"B"));

  // A keystroke on the fourth line breaks its rhyme; the other stanza keeps its letters.
  MoveCursor(pad, QString("Det jaor\nis kroa\nmien haor\ndoa").size());
  QTest::keyClick(pad.text, Qt::Key_P);
  EXPECT_EQ(Margin(*pad.text), QStringList({"2 A", "2 -", "2 A", "1 -", "", "2 A", "1 A"}));
  EXPECT_EQ(pad.text->accessibleDescription(), "Regel 4: 1 lettergreep, geen rijm");
  // Joining the stanzas gives one scheme over all lines; undo splits them again.
  MoveCursor(pad, QString("Det jaor\nis kroa\nmien haor\ndoap\n").size());
  QTest::keyClick(pad.text, Qt::Key_Backspace);
  EXPECT_EQ(Margin(*pad.text), QStringList({"2 A", "2 -", "2 A", "1 -", "2 A", "1 A"}));
  QTest::keyClick(pad.text, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Margin(*pad.text), QStringList({"2 A", "2 -", "2 A", "1 -", "", "2 A", "1 A"}));
}

// The margin letters the whole text as zizu schema does, whatever the stanzas, grows for counts
// of 100 and more, and gives the cursor's line split into syllables for the status line.
TEST_F(WerkbladTest, MarginLettersTheWholeTextAndFitsItsWidestEntry) {
  Werkblad& pad = *Start().Pad();
  pad.ShowPad();
  pad.language->setCurrentIndex(1);
  const QString text = "Ik zag de zee\nin het licht\n\nik ging mee\nals een gedicht\n\nalleen";
  pad.text->setPlainText(text);
  std::vector<std::string> expected;
  for (const VerseLine& line : RhymeScheme(text.toStdU16String(), Language::Dutch))
    expected.push_back(U16ToUtf8(line.letter));
  std::vector<std::string> shown;
  for (int i = 0; i < pad.text->document()->blockCount(); ++i)
    shown.push_back(U16ToUtf8(pad.text->LineInfo(i).letter));
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(shown, (std::vector<std::string>{"A", "B", "", "A", "B", "", "-"}));

  const int narrow = pad.text->margin()->width();
  QSignalSpy splits(pad.text, &PadEdit::cursorLineSplitChanged);
  pad.text->moveCursor(QTextCursor::End);
  pad.text->insertPlainText(" " + QString("la ").repeated(133));
  EXPECT_EQ(pad.text->LineInfo(6).syllables, 135);
  const QFontMetrics metrics(pad.text->font());
  EXPECT_GT(pad.text->margin()->width(), narrow);
  EXPECT_GE(pad.text->margin()->width(), metrics.horizontalAdvance("135 W"));
  EXPECT_EQ(pad.text->viewport()->geometry().left(), pad.text->margin()->geometry().right() + 1);
  ASSERT_FALSE(splits.isEmpty());
  EXPECT_TRUE(pad.text->cursorLine().split().startsWith(QString::fromUtf8("al·leen la la")));
  pad.text->moveCursor(QTextCursor::Start);
  EXPECT_EQ(pad.text->cursorLine().split(), "Ik zag de zee");
  EXPECT_EQ(splits.last().at(0).toString(), "Ik zag de zee");
}

TEST_F(WerkbladTest, TheLanguageChangesTheSyllableTables) {
  Werkblad& pad = PadWith("jaor\nhaor");
  const QStringList dialect = Margin(*pad.text);
  pad.language->setCurrentIndex(1);
  EXPECT_NE(Margin(*pad.text), dialect);
  EXPECT_EQ(pad.text->lines().language(), Language::Dutch);
}

TEST_F(WerkbladTest, PanelShowsRhymesOfTheWordAtTheCursorGroupedBySyllables) {
  Werkblad& pad = PadWith("Det jaor");
  EXPECT_EQ(pad.rhymes->heading->accessibleName(), "Rijmen op jaor (\u2011aor)");
  const QStringList lines = pad.rhymes->Lines();
  EXPECT_FALSE(lines.contains("jaor — jaar")) << "the rhyme word itself";
  ASSERT_EQ(lines.size(), 5) << lines.join('|').toStdString();
  EXPECT_EQ(lines[0], "1 lettergreep");
  EXPECT_EQ(QStringList({lines[1], lines[2]}).count("haor — haar"), 1);
  EXPECT_EQ(QStringList({lines[1], lines[2]}).count("zwaor — zwaar"), 1);
  // "Volrijm", the panel's first kind, puts the compounds of the word last.
  EXPECT_EQ(pad.rhymes->kind->currentText(), "Volrijm");
  EXPECT_EQ(lines.mid(3), QStringList({"Samenstellingen", "Naejaor — Nieuwjaar"}));

  // The syllable filter: the same number as the word, or a number picked.
  EXPECT_EQ(pad.rhymes->syllables->itemText(1), "Zelfde aantal als jaor");
  pad.rhymes->syllables->setCurrentIndex(1);
  EXPECT_EQ(pad.rhymes->Lines().size(), 3);
  EXPECT_EQ(pad.rhymes->Lines().front(), "1 lettergreep");
  pad.rhymes->syllables->setCurrentText("2");
  EXPECT_EQ(pad.rhymes->Lines(), QStringList({"Samenstellingen", "Naejaor — Nieuwjaar"}));
  pad.rhymes->syllables->setCurrentIndex(0);

  // The cursor on another word: its rhymes.
  Type(pad.text, "\nkroa");
  Settle();
  EXPECT_EQ(pad.rhymes->heading->accessibleName(), "Rijmen op kroa (\u2011oa)");
  EXPECT_EQ(pad.rhymes->Lines(), QStringList({"1 lettergreep", "doa — daar"}));
  EXPECT_FALSE(pad.rhymes->nothingFound->isVisibleTo(pad.rhymes->list));
  EXPECT_FALSE(pad.rhymes->list->accessibleDescription().startsWith("Geen"));

  // No rhymes at all, or none with the syllables asked for: the empty list says so.
  pad.rhymes->syllables->setCurrentText("6");
  EXPECT_TRUE(pad.rhymes->Lines().isEmpty());
  EXPECT_TRUE(pad.rhymes->nothingFound->isVisibleTo(pad.rhymes->list));
  EXPECT_EQ(pad.rhymes->nothingFound->text(), "Geen rijmwoorden met dit aantal lettergrepen.");
  pad.rhymes->syllables->setCurrentIndex(0);
  Type(pad.text, " xqzw");
  Settle();
  EXPECT_TRUE(pad.rhymes->Lines().isEmpty());
  EXPECT_EQ(pad.rhymes->nothingFound->text(), "Geen rijmwoorden gevonden.");
  EXPECT_TRUE(pad.rhymes->nothingFound->isVisibleTo(pad.rhymes->list));
  EXPECT_TRUE(pad.rhymes->list->accessibleDescription().startsWith("Geen rijmwoorden gevonden."));
}

// The panel offers every kind and starts on "Volrijm"; the kind chosen last is remembered. When
// "Volrijm" finds nothing, the panel says so and shows the words with the same vowels.
TEST_F(WerkbladTest, PanelOffersEveryKindStartsOnVolrijmAndFallsBackOnKlinkerrijm) {
  {
    Werkblad& pad = PadWith("zwaorder");
    QStringList kinds;
    for (int i = 0; i < pad.rhymes->kind->count(); ++i) kinds << pad.rhymes->kind->itemText(i);
    EXPECT_EQ(kinds, QStringList({"Exact rijm", "Klank rijm", "Volrijm", "Klinkerrijm",
                                  "Medeklinkerrijm", "Beginrijm", "Rijk rijm", "Bijna-rijm"}));
    EXPECT_EQ(pad.rhymes->kind->currentText(), "Volrijm");
    const QStringList lines = pad.rhymes->Lines();
    ASSERT_GE(lines.size(), 3) << lines.join('|').toStdString();
    EXPECT_EQ(lines[0], "Geen volrijm gevonden.");
    EXPECT_EQ(lines[1], "Klinkerrijm: 2 lettergrepen");
    EXPECT_TRUE(lines.filter("zwaorste").isEmpty()) << "a form of the word's own entry";
    EXPECT_FALSE(lines.filter(QRegularExpression("^jaore")).isEmpty());
    EXPECT_FALSE(pad.rhymes->nothingFound->isVisibleTo(pad.rhymes->list));
    pad.rhymes->kind->setCurrentText("Klank rijm");
    pad.close();
  }
  form_.reset();
  Werkblad again(Start().Store());
  EXPECT_EQ(again.rhymes->kind->currentText(), "Klank rijm");
}

TEST_F(WerkbladTest, ChoosingARhymeInsertsItAtTheCursor) {
  Werkblad& pad = PadWith("Det jaor\n");
  QTest::keyClick(pad.text, Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), pad.rhymes->list);
  const QString first = pad.rhymes->SelectedWord();
  EXPECT_TRUE(first == "haor" || first == "zwaor") << first.toStdString();
  QTest::keyClick(pad.rhymes->list, Qt::Key_Return);
  EXPECT_EQ(pad.text->toPlainText(), "Det jaor\n" + first);  // no space at a line's start
  EXPECT_EQ(QApplication::focusWidget(), pad.text);

  // After a word a space comes first; Escape goes back to the text; a double click chooses.
  MoveCursor(pad, 3);  // after "Det"
  QTest::keyClick(pad.text, Qt::Key_R, Qt::ControlModifier);
  QTest::keyClick(pad.rhymes->list, Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), pad.text);
  MoveCursor(pad, 8);  // after "jaor"
  QTest::keyClick(pad.text, Qt::Key_R, Qt::ControlModifier);
  QTest::keyClick(pad.rhymes->list, Qt::Key_End);
  QTest::keyClick(pad.rhymes->list, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(desktop_.clipboard, "Naejaor");
  const QRect last = pad.rhymes->list->visualRect(pad.rhymes->list->currentIndex());
  QTest::mouseClick(pad.rhymes->list->viewport(), Qt::LeftButton, {}, last.center());
  QTest::mouseDClick(pad.rhymes->list->viewport(), Qt::LeftButton, {}, last.center());
  EXPECT_EQ(pad.text->toPlainText(), "Det jaor Naejaor\n" + first);

  // Ctrl+R right after typing: the panel catches up first.
  Type(pad.text, "\nkroa");
  QTest::keyClick(pad.text, Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(pad.rhymes->SelectedWord(), "doa");
}

TEST_F(WerkbladTest, AChosenRhymeReplacesTheSelectionInOneUndo) {
  Werkblad& pad = PadWith("Det jaor ");
  auto select = [&pad](int start, int end) {
    QTextCursor cursor = pad.text->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    pad.text->setTextCursor(cursor);
    Settle();
  };
  auto choose = [&pad] {
    QTest::keyClick(pad.text, Qt::Key_R, Qt::ControlModifier);
    const QString word = pad.rhymes->SelectedWord();
    QTest::keyClick(pad.rhymes->list, Qt::Key_Return);
    return word;
  };
  auto undo = [&pad] { QTest::keyClick(pad.text, Qt::Key_Z, Qt::ControlModifier); };

  // Without a selection the word is inserted; one undo takes it back, not the typing before it,
  // nor the typing after it.
  QString word = choose();
  EXPECT_EQ(pad.text->toPlainText(), "Det jaor " + word);
  QTest::keyClicks(pad.text, " al wit");
  undo();
  EXPECT_EQ(pad.text->toPlainText(), "Det jaor " + word);
  undo();
  EXPECT_EQ(pad.text->toPlainText(), "Det jaor ");

  // The selected word the panel rhymes on is replaced (as by a double click in the list).
  select(4, 8);
  ASSERT_EQ(pad.rhymes->Word(), "jaor");
  pad.follower().ChooseRhyme("zwaor");
  EXPECT_EQ(pad.text->toPlainText(), "Det zwaor ");
  QTest::keyClicks(pad.text, "wit");
  undo();
  EXPECT_EQ(pad.text->toPlainText(), "Det zwaor ");
  undo();
  EXPECT_EQ(pad.text->toPlainText(), "Det jaor ");

  // Any selection made before Ctrl+R is replaced, the space at its end kept.
  select(0, 9);
  word = choose();
  EXPECT_EQ(pad.text->toPlainText(), word + " ");
  undo();
  EXPECT_EQ(pad.text->toPlainText(), "Det jaor ");

  // A selection that is not the panel's word, chosen from without Ctrl+R: inserted after it.
  select(0, 8);
  pad.follower().ChooseRhyme("zwaor");
  EXPECT_EQ(pad.text->toPlainText(), "Det jaor zwaor ");
}

// The keys go to the text: from the start, after the tool bar's commands and their dialogs, and
// after Escape in the rhyme list; each control the keyboard reaches shows its focus.
TEST_F(WerkbladTest, TheKeysGoToTheText) {
  Werkblad& pad = *Start().Pad();
  EXPECT_EQ(pad.focusWidget(), pad.text) << "before the pad is ever shown";
  pad.ShowPad();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&pad));
  const auto typedAfter = [&pad](const std::function<void()>& step) {
    pad.language->setFocus();
    step();
    QTest::keyClicks(QApplication::focusWidget(), "b");
    return pad.text->toPlainText().endsWith(QLatin1Char('b')) && pad.language->currentIndex() == 0;
  };
  EXPECT_TRUE(typedAfter([&pad] { pad.openAction->trigger(); })) << "a cancelled open";
  EXPECT_TRUE(typedAfter([&pad] { pad.saveAsAction->trigger(); })) << "a cancelled save";
  EXPECT_TRUE(typedAfter([&pad] { pad.newAction->trigger(); }));
  EXPECT_TRUE(typedAfter([&pad] {
    QTest::keyClick(pad.language, Qt::Key_R, Qt::ControlModifier);
    QTest::keyClick(pad.rhymes->list, Qt::Key_Escape);
  }));
  pad.language->setFocus();
  pad.language->repaint();
  const QImage framed = pad.language->grab().toImage();
  pad.text->setFocus();
  pad.language->repaint();
  EXPECT_NE(framed, pad.language->grab().toImage()) << "the selector shows its focus";
}

TEST_F(WerkbladTest, ARhymeTargetStaysPinnedUntilReleased) {
  Werkblad& pad = PadWith("Det jaor\nis kroa 't");
  const auto heading = [&pad] { return pad.rhymes->heading->accessibleName(); };
  const auto pinKey = [&pad] {
    QTest::keyClick(pad.text, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    Settle();
  };
  const auto clickMargin = [&pad](int line) {
    const QTextBlock block = pad.text->document()->findBlockByNumber(line);
    const int y = static_cast<int>(pad.text->ShownRect(block).center().y());
    QTest::mouseClick(pad.text->margin(), Qt::LeftButton, {}, QPoint(4, y));
    Settle();
  };

  // A mark in the margin, on the pinned line only.
  const auto marked = [&pad] {
    const QImage margin = pad.text->margin()->grab().toImage();
    QStringList lines;
    for (int line = 0; line < 2; ++line) {
      const QTextBlock block = pad.text->document()->findBlockByNumber(line);
      const int y = static_cast<int>(pad.text->ShownRect(block).center().y());
      if (margin.pixelColor(1, y) != margin.pixelColor(margin.width() - 1, y))
        lines << block.text();
    }
    return lines;
  };
  EXPECT_EQ(marked(), QStringList());

  // Ctrl+Shift+R on a line pins its rhyme word; the clitic after it does not rhyme.
  pinKey();
  EXPECT_EQ(pad.follower().PinnedLine(), 1);
  EXPECT_EQ(heading(), "Vast: rijmen op kroa");
  EXPECT_TRUE(pad.rhymes->release->isVisibleTo(&pad));
  EXPECT_EQ(marked(), QStringList({"is kroa 't"}));

  // The cursor moves on, the panel stays; Escape keeps the pin; Enter inserts at the cursor.
  MoveCursor(pad, 3);
  EXPECT_EQ(heading(), "Vast: rijmen op kroa");
  QTest::keyClick(pad.text, Qt::Key_R, Qt::ControlModifier);
  QTest::keyClick(pad.rhymes->list, Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), pad.text);
  QTest::keyClick(pad.text, Qt::Key_R, Qt::ControlModifier);
  QTest::keyClick(pad.rhymes->list, Qt::Key_Return);
  EXPECT_EQ(pad.text->toPlainText(), "Det doa jaor\nis kroa 't");
  EXPECT_EQ(heading(), "Vast: rijmen op kroa");

  // A click in the margin moves the pin, the same click releases it, as does Ctrl+Shift+R on
  // the pinned line and the release mark.
  clickMargin(0);
  EXPECT_EQ(pad.follower().PinnedLine(), 0);
  EXPECT_EQ(heading(), "Vast: rijmen op jaor");
  clickMargin(0);
  EXPECT_EQ(pad.follower().PinnedLine(), -1);
  EXPECT_EQ(heading(), "Rijmen op doa (\u2011oa)");  // the cursor's word again
  EXPECT_FALSE(pad.rhymes->release->isVisibleTo(&pad));
  EXPECT_EQ(marked(), QStringList());
  pinKey();
  pinKey();
  EXPECT_EQ(pad.follower().PinnedLine(), -1);
  pinKey();
  QTest::mouseClick(pad.rhymes->release, Qt::LeftButton);
  EXPECT_EQ(pad.follower().PinnedLine(), -1);
}

// Words the dictionary does not know are underlined once its words are loaded and typing pauses;
// the context menu corrects, adds to the own words (written to their file) or ignores them.
TEST_F(WerkbladTest, UnknownWordsAreUnderlinedAndTheMenuMendsThem) {
  Werkblad& pad = PadWith("Det jaor xqzw\nkroaa");
  ASSERT_TRUE(QTest::qWaitFor([&pad] { return pad.spelling->ready(); }, 30000));
  ASSERT_TRUE(QTest::qWaitFor([&pad] { return !pad.spelling->UnknownIn(0).isEmpty(); }));
  EXPECT_EQ(pad.spelling->UnknownIn(0), QStringList({"Det", "xqzw"}));
  EXPECT_EQ(pad.spelling->UnknownIn(1), QStringList({"kroaa"}));

  const auto menuAt = [&pad](int position) {
    QTextCursor cursor(pad.text->document());
    cursor.setPosition(position);
    return std::unique_ptr<QMenu>(pad.spellingMenu->MenuAt(pad.text->cursorRect(cursor).center()));
  };
  const auto action = [](QMenu& menu, const QString& text) -> QAction* {
    for (QAction* a : menu.actions()) {
      if (a->text() == text) return a;
    }
    return nullptr;
  };
  std::unique_ptr<QMenu> menu = menuAt(11);  // in "xqzw"
  ASSERT_NE(action(*menu, "Toevoegen aan eigen woorden"), nullptr);
  action(*menu, "Toevoegen aan eigen woorden")->trigger();
  EXPECT_EQ(FileBytes(Path("data") + "/zizuzazaduravid/eigen-woorden.txt"), "xqzw\n");
  EXPECT_EQ(pad.spelling->UnknownIn(0), QStringList({"Det"}));
  menu = menuAt(1);  // in "Det"
  action(*menu, "Negeren")->trigger();
  EXPECT_EQ(pad.spelling->UnknownIn(0), QStringList());
  menu = menuAt(17);  // in "kroaa"
  ASSERT_NE(action(*menu, "kroa"), nullptr);
  EXPECT_EQ(menu->actions().front()->text(), "kroa") << "the best correction first";
  action(*menu, "kroa")->trigger();
  EXPECT_EQ(pad.text->toPlainText(), "Det jaor xqzw\nkroa");
  menu = menuAt(4);  // a known word: only the editor's own entries
  EXPECT_EQ(action(*menu, "Negeren"), nullptr);

  // A word being typed is underlined only once typing pauses.
  Type(pad.text, " xqzx");
  EXPECT_EQ(pad.spelling->UnknownIn(1), QStringList()) << "underlined while being typed";
  ASSERT_TRUE(QTest::qWaitFor([&pad] { return !pad.spelling->UnknownIn(1).isEmpty(); }));
  EXPECT_EQ(pad.spelling->UnknownIn(1), QStringList({"xqzx"}));
  Type(pad.text, "a");
  EXPECT_EQ(pad.spelling->UnknownIn(1), QStringList({"xqzxa"})) << "the marks follow the edit";
  // "Spelling" off: nothing underlined.
  pad.spellingBox->setChecked(false);
  EXPECT_EQ(pad.spelling->UnknownIn(1), QStringList());
}

TEST_F(WerkbladTest, NaarWerkbladInsertsTheLinesBareWord) {
  MainWindow& form = Start();
  form.lookupEdit->setFocus();
  QTest::keyClicks(form.lookupEdit, "ja");
  QTest::keyClick(form.lookupEdit, Qt::Key_Return);
  form.resultList->setFocus();
  QTest::keyClick(form.resultList, Qt::Key_Down);  // "jaar": its dialect line is row 1 on the right
  const QPoint at =
      form.translationList->visualRect(form.translationList->model()->index(1, 0)).center();
  QContextMenuEvent event(QContextMenuEvent::Keyboard, at, form.translationList->mapToGlobal(at));
  QApplication::sendEvent(form.translationList->viewport(), &event);
  ASSERT_TRUE(form.toPadMenuAction->isVisible());
  EXPECT_EQ(form.toPadMenuAction->text(), "Naar werkblad");
  form.toPadMenuAction->trigger();
  form.listMenu->close();
  EXPECT_TRUE(form.Pad()->isVisible());
  EXPECT_EQ(form.Pad()->text->toPlainText(), "jaor");
}

TEST_F(WerkbladTest, TheTextIsKeptAndComesBackWithItsFileName) {
  const QString typed = QStringLiteral("Det jaor ’t\nis kroa");
  {
    Werkblad& pad = PadWith(typed);
    // Written while the pad stays open, as a killed program would have left it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Kept(pad).text == typed.toStdU16String(); },
                                KeptText::KeepDelayMs + 2000));
    ASSERT_TRUE(pad.document().SaveTo(Path("gedicht.txt")));
    QTest::keyClicks(pad.text, " doa");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Kept(pad).text == (typed + " doa").toStdU16String(); },
                                KeptText::KeepDelayMs + 2000));
    EXPECT_EQ(Kept(pad).name, Path("gedicht.txt").toStdString());
    form_.reset();
  }
  Werkblad again(Start().Store());
  EXPECT_EQ(again.text->toPlainText(), typed + " doa");
  EXPECT_EQ(again.document().fileName(), Path("gedicht.txt"));
  EXPECT_EQ(again.windowTitle(), ":: Werkblad — gedicht.txt[*]");
  EXPECT_TRUE(again.text->document()->isModified());  // the file still lacks " doa"
  EXPECT_EQ(FileBytes(Path("gedicht.txt")), typed.toUtf8());
}

// "Opslaan als…" asks for a name, the first line in the home folder at first, and saves there;
// "Openen…" asks in the folder of the pad's file. A cancelled question changes nothing.
TEST_F(WerkbladTest, OpenAndSaveAsAskForTheFile) {
  Werkblad& pad = PadWith("Det jaor");
  const QString types = QStringLiteral(" | Tekstbestanden (*.txt);;Alle bestanden (*)");
  pad.saveAsAction->trigger();
  EXPECT_EQ(desktop_.fileQuestions,
            QStringList({"Opslaan als | " + QDir::homePath() + "/Det jaor.txt" + types}));
  EXPECT_TRUE(pad.document().fileName().isEmpty());
  desktop_.chosenFile = Path("gedicht.txt");
  pad.saveAsAction->trigger();
  EXPECT_EQ(FileBytes(Path("gedicht.txt")), "Det jaor");
  EXPECT_EQ(pad.document().fileName(), Path("gedicht.txt"));

  test::WriteBytes("ander.txt", "doa");
  desktop_.fileQuestions.clear();
  desktop_.chosenFile = Path("ander.txt");
  pad.openAction->trigger();
  EXPECT_EQ(desktop_.fileQuestions,
            QStringList({"Openen | " + QFileInfo(Path("gedicht.txt")).path() + types}));
  EXPECT_EQ(pad.text->toPlainText(), "doa");
  EXPECT_EQ(pad.document().fileName(), Path("ander.txt"));
  EXPECT_TRUE(desktop_.questions.isEmpty());  // nothing unsaved to ask about
}

TEST_F(WerkbladTest, SavingIsAllOrNothingAndAFailureKeepsTheText) {
  Werkblad& pad = PadWith("Det jaor");
  ASSERT_TRUE(pad.document().SaveTo(Path("gedicht.txt")));
  EXPECT_EQ(FileBytes(Path("gedicht.txt")), "Det jaor");
  EXPECT_EQ(QDir(Path("")).entryList({"gedicht.txt*"}, QDir::Files | QDir::Hidden),
            QStringList({"gedicht.txt"}));  // no temporary file left beside it

  test::WriteBytes("geen-map", "een bestand, geen map");
  ASSERT_TRUE(QDir().mkpath(Path("alleen-lezen")));
  test::WriteBytes("alleen-lezen/gedicht.txt", "oud");
  QFile::setPermissions(Path("alleen-lezen"), QFile::ReadOwner | QFile::ExeOwner);
  const struct {
    const char* name;
    QString path;
    bool needsNonRoot;
  } cases[] = {{"unwritable folder", Path("alleen-lezen/gedicht.txt"), true},
               {"folder is a file", Path("geen-map/gedicht.txt"), false}};
  QTest::keyClicks(pad.text, " haor");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsNonRoot && ::geteuid() == 0) continue;  // root writes into any folder
    desktop_.messages.clear();
    EXPECT_FALSE(pad.document().SaveTo(c.path));
    const auto errors = desktop_.Messages(MessageKind::ErrorReport);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].text.contains(c.path)) << errors[0].text.toStdString();
    EXPECT_TRUE(errors[0].text.startsWith("Het werkblad kan niet worden opgeslagen als"));
    EXPECT_EQ(pad.text->toPlainText(), "Det jaor haor");
    EXPECT_EQ(pad.document().fileName(), Path("gedicht.txt"));
    EXPECT_TRUE(pad.text->document()->isModified());
  }
  EXPECT_EQ(FileBytes(Path("alleen-lezen/gedicht.txt")), "oud");
}

// Each answer, and what the next start shows: "Niet opslaan" throws the changes away for good.
TEST_F(WerkbladTest, EndingWithUnsavedChangesAsksFirst) {
  const struct {
    const char* name;
    SaveAnswer answer;
    bool ends;
    QByteArray saved;
    QString next;
    bool nextModified;
  } cases[] = {{"Annuleren", SaveAnswer::Cancel, false, "Det jaor", "Det jaor haor", true},
               {"Niet opslaan", SaveAnswer::DontSave, true, "Det jaor", "Det jaor", false},
               {"Opslaan", SaveAnswer::Save, true, "Det jaor haor", "Det jaor haor", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(Path("state")).removeRecursively();
    Werkblad& pad = PadWith("Det jaor");
    ASSERT_TRUE(pad.document().SaveTo(Path("gedicht.txt")));
    QTest::keyClicks(pad.text, " haor");
    desktop_.questions.clear();
    desktop_.answer = c.answer;
    EXPECT_EQ(form_->close(), c.ends);
    EXPECT_EQ(desktop_.questions, QStringList({"Wijzigingen in gedicht.txt opslaan?"}));
    EXPECT_EQ(FileBytes(Path("gedicht.txt")), c.saved);
    form_.reset();
    Werkblad next(Start().Store());
    EXPECT_EQ(next.text->toPlainText(), c.next);
    EXPECT_EQ(next.text->document()->isModified(), c.nextModified);
    EXPECT_EQ(next.document().fileName(), Path("gedicht.txt"));
  }
  // Nothing to ask without a file: its kept copy holds it.
  QDir(Path("state")).removeRecursively();
  Werkblad& pad = PadWith("naamloos gedicht");
  desktop_.questions.clear();
  EXPECT_TRUE(form_->close());
  EXPECT_TRUE(desktop_.questions.isEmpty());
  (void)pad;
}

// The status line shows the cursor's line split into syllables and its count, as the margin
// counted it.
TEST_F(WerkbladTest, TheStatusLineSplitsTheCursorsLine) {
  Werkblad& pad = PadWith("Vastelaovend kump\ndoa");
  EXPECT_EQ(pad.lineSplit->text(), "doa — 1 lettergreep");
  QTest::keyClick(pad.text, Qt::Key_Up);
  EXPECT_EQ(pad.lineSplit->text(), "Vas·te·lao·vend kump — 5 lettergrepen");
  EXPECT_TRUE(pad.lineSplit->isVisible());
}

// A full disk, for a short text and for one beyond any write buffer: the save says so with the
// file and the reason, the file keeps every byte, and the text stays, unsaved.
TEST_F(WerkbladTest, ASaveToAFullDiskFailsLoudlyAndChangesNothing) {
  for (const int size : {10, 20 * 1024}) {
    SCOPED_TRACE(size);
    Werkblad& pad = PadWith("Det jaor");
    ASSERT_TRUE(pad.document().SaveTo(Path("gedicht.txt")));
    pad.text->setPlainText(QString(size, QLatin1Char('a')));
    desktop_.messages.clear();
    bool saved = true;
    {
      test::FileSizeLimit full(0);
      saved = pad.document().Save();
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(FileBytes(Path("gedicht.txt")), "Det jaor");
    const auto errors = desktop_.Messages(MessageKind::ErrorReport);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].text, "Het werkblad kan niet worden opgeslagen als " + Path("gedicht.txt") +
                                  ": het bestand wordt te groot.\nDe tekst blijft in het werkblad "
                                  "staan.");
    EXPECT_EQ(pad.text->toPlainText().size(), size);
    EXPECT_TRUE(pad.text->document()->isModified());
    EXPECT_EQ(QDir(Path("")).entryList({"*gedicht.txt*"}, QDir::Files | QDir::Hidden),
              QStringList({"gedicht.txt"}));
    form_.reset();
    QDir(Path("state")).removeRecursively();
  }
}

// What a start makes of a kept text whose file changed or went meanwhile: recovered, unnamed
// text, and the file as it is now.
TEST_F(WerkbladTest, AKeptTextIsNeverTakenForChangesOfAChangedFile) {
  const struct {
    const char* name;
    const char* fileNow;  // nullptr: the file is gone
  } cases[] = {{"changed elsewhere", "versie 2\n"}, {"gone", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(Path("state")).removeRecursively();
    test::WriteBytes("gedicht.txt", "versie 1\n");
    {
      Werkblad& pad = PadWith("");
      ASSERT_TRUE(pad.document().OpenFile(Path("gedicht.txt")));
      QTest::keyClicks(pad.text, "b");
      pad.kept().KeepNow();
      form_.reset();  // ended without the question, as a killed program
    }
    if (c.fileNow != nullptr) {
      test::WriteBytes("gedicht.txt", c.fileNow);
    } else {
      QFile::remove(Path("gedicht.txt"));
    }
    Werkblad again(Start().Store());
    EXPECT_EQ(again.text->toPlainText(), "versie 1\nb");
    EXPECT_TRUE(again.document().fileName().isEmpty());
    EXPECT_TRUE(again.document().recovered());
    EXPECT_EQ(again.windowTitle(), ":: Werkblad — Hersteld — naamloos[*]");
    EXPECT_TRUE(again.StatusText().startsWith("Hersteld: \"gedicht.txt\""))
        << again.StatusText().toStdString();
    EXPECT_EQ(test::ReadBytes(dir_ / "gedicht.txt"), c.fileNow ? c.fileNow : "");
    desktop_.answer = SaveAnswer::Save;
    EXPECT_TRUE(again.document().MayEnd());  // the kept copy holds it: nothing to ask
  }
}

// The kept copy of the earlier form (werkblad.txt with werkblad.naam) is taken over once: as the
// file when the file holds the kept text, else as recovered text; no text is lost in the upgrade.
TEST_F(WerkbladTest, TheEarlierKeptCopyIsTakenOverOnce) {
  const struct {
    const char* name;
    const char* fileNow;
    QString shown;
    bool recovered;
  } cases[] = {{"file as kept", "Det jaor\n", "Det jaor\n", false},
               {"file changed since", "versie 2\n", "Det jaor\n", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(Path("state")).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(Path("state/zizuzazaduravid")));
    test::WriteBytes(dir_ / "state/zizuzazaduravid/werkblad.txt", "Det jaor\n");
    test::WriteBytes(dir_ / "state/zizuzazaduravid/werkblad.naam",
                     Path("gedicht.txt").toStdString());
    test::WriteBytes("gedicht.txt", c.fileNow);
    {
      Werkblad pad(Start().Store());
      EXPECT_EQ(pad.text->toPlainText(), c.shown);
      EXPECT_EQ(pad.document().recovered(), c.recovered);
      EXPECT_EQ(pad.document().fileName().isEmpty(), c.recovered);
      EXPECT_FALSE(QFile::exists(Path("state/zizuzazaduravid/werkblad.txt")));
      EXPECT_FALSE(QFile::exists(Path("state/zizuzazaduravid/werkblad.naam")));
    }
    Werkblad again(Start().Store());
    EXPECT_EQ(again.text->toPlainText(), c.shown);
    EXPECT_EQ(test::ReadBytes(dir_ / "gedicht.txt"), c.fileNow);
  }
}

// Opened and saved without an edit, a file comes back byte for byte; where it cannot, the status
// line said so when it was opened. A file with NUL bytes is not opened at all.
TEST_F(WerkbladTest, AFileOpenedAndSavedComesBackByteForByte) {
  std::string binary;
  for (int i = 255; i > 0; --i) {
    if (i != '\r' && i != '\n') binary += static_cast<char>(i);
  }
  const struct {
    const char* name;
    std::string bytes;
    std::string saved;  // empty: the same bytes
  } cases[] = {
      {"no-break space and U+2028", "zee\xC3\xAB\xC2\xA0n\xE2\x80\xA8lied\n", ""},
      {"byte-order mark, CR LF",
       "\xEF\xBB\xBF"
       "Det jaor\r\nis kroa\r\n",
       ""},
      {"CR alone, no last line end", "Det jaor\ris kroa", ""},
      {"Windows-1252", "zee\xEBn \x93lied\x94\r\n", ""},
      {"control characters", "a\x01\x1A\tb\x7F\n", ""},
      {"every byte but NUL and the line ends", binary, ""},
      {"one stray Windows-1252 byte", "zee\xC3\xABn\nzee\xEBn\n", "zee\xC3\xABn\nzee\xC3\xABn\n"},
      {"mixed line ends", "a\r\nb\nc\r\n", "a\r\nb\r\nc\r\n"},
  };
  Werkblad& pad = PadWith("");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteBytes("bestand.txt", c.bytes);
    ASSERT_TRUE(pad.document().OpenFile(Path("bestand.txt")));
    EXPECT_EQ(pad.StatusText().isEmpty(), c.saved.empty()) << pad.StatusText().toStdString();
    ASSERT_TRUE(pad.document().Save());
    EXPECT_EQ(test::ReadBytes(dir_ / "bestand.txt"), c.saved.empty() ? c.bytes : c.saved);
  }
  desktop_.messages.clear();
  test::WriteBytes("binair.txt", std::string("ab\0cd", 5));
  EXPECT_FALSE(pad.document().OpenFile(Path("binair.txt")));
  EXPECT_EQ(desktop_.Messages(MessageKind::ErrorReport).size(), 1u);
  EXPECT_EQ(pad.document().fileName(), Path("bestand.txt"));
  EXPECT_EQ(test::ReadBytes(dir_ / "binair.txt"), std::string("ab\0cd", 5));
}

// A file over 10 MB is opened only when the writer says so, after a question that names its size.
TEST_F(WerkbladTest, ALargeFileIsOpenedOnlyAfterAQuestion) {
  Werkblad& pad = PadWith("eigen tekst");
  // Sparse files of NUL bytes: once read, they are refused and leave the pad as it was.
  QFile file(Path("groot.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_TRUE(file.resize(104'857'600));
  desktop_.goOnAnswer = false;
  EXPECT_FALSE(pad.document().OpenFile(Path("groot.txt")));
  EXPECT_EQ(desktop_.goOnQuestions,
            QStringList{"\u2018groot.txt\u2019 is 104 MB groot. Toch openen? | Openen"});
  EXPECT_TRUE(desktop_.Messages(MessageKind::ErrorReport).empty()) << "not read";

  ASSERT_TRUE(file.resize(PadDocument::LargeFileBytes + 1));
  desktop_.goOnAnswer = true;
  EXPECT_FALSE(pad.document().OpenFile(Path("groot.txt")));
  EXPECT_EQ(desktop_.goOnQuestions.size(), 2);
  EXPECT_EQ(desktop_.Messages(MessageKind::ErrorReport).size(), 1u) << "read after Openen";

  ASSERT_TRUE(file.resize(PadDocument::LargeFileBytes));
  EXPECT_FALSE(pad.document().OpenFile(Path("groot.txt")));
  EXPECT_EQ(desktop_.goOnQuestions.size(), 2) << "10 MB itself is asked about no more";
  EXPECT_EQ(pad.text->toPlainText(), "eigen tekst");
}

// Two windows at once: each keeps its own text; the next start brings back the newest and lists
// the other, which comes back when chosen and is then listed no more.
TEST_F(WerkbladTest, EachWindowKeepsItsOwnTextAndNoneIsLost) {
  {
    Werkblad& first = PadWith("eerste venster");
    {
      // Gone before the main window: the pad reads the window's store (its spelling check, on a
      // thread of its own, too).
      Werkblad second(form_->Store());
      EXPECT_TRUE(second.text->toPlainText().isEmpty());
      EXPECT_NE(second.kept().KeptCopyPath(), first.kept().KeptCopyPath());
      second.text->setPlainText("tweede venster");
      first.kept().KeepNow();
      second.kept().KeepNow();
    }
    form_.reset();
  }
  Werkblad again(Start().Store());
  const QStringList both = {"eerste venster", "tweede venster"};
  EXPECT_TRUE(both.contains(again.text->toPlainText()));
  ASSERT_EQ(again.kept().RecoveredTexts().size(), 1);
  EXPECT_TRUE(again.recoveredAction->isVisible() || !again.isVisible());
  const QString shownFirst = again.text->toPlainText();
  desktop_.answer = SaveAnswer::DontSave;
  ASSERT_TRUE(again.kept().OpenRecovered(0));
  EXPECT_NE(again.text->toPlainText(), shownFirst);
  EXPECT_TRUE(both.contains(again.text->toPlainText()));
  EXPECT_TRUE(again.kept().RecoveredTexts().isEmpty());
}

// A kept copy that cannot be written is said once, and the end asks to save a text that would
// otherwise be lost.
TEST_F(WerkbladTest, AKeptCopyThatCannotBeWrittenIsSaidAndTheEndAsks) {
  test::WriteBytes("state", "een bestand waar de map moet staan");
  Werkblad& pad = PadWith("kladje");
  pad.kept().KeepNow();
  pad.kept().KeepNow();
  const auto errors = desktop_.Messages(MessageKind::ErrorReport);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].text.startsWith("Het werkblad kan niet worden bewaard in " +
                                        KeptText::StateFolder()))
      << errors[0].text.toStdString();
  EXPECT_FALSE(pad.StatusText().isEmpty());
  desktop_.questions.clear();
  desktop_.answer = SaveAnswer::Cancel;
  EXPECT_FALSE(form_->close());
  EXPECT_EQ(desktop_.questions, QStringList({"Wijzigingen in naamloos opslaan?"}));
}

TEST_F(WerkbladTest, SizeSplitterAndLanguageAreRemembered) {
  {
    Werkblad& pad = PadWith("");
    pad.resize(700, 500);
    pad.splitter->setSizes({450, 250});
    pad.language->setCurrentIndex(1);
    pad.spellingBox->setChecked(false);
    pad.close();
  }
  form_.reset();
  Werkblad again(Start().Store());
  EXPECT_EQ(again.size(), QSize(700, 500));
  EXPECT_EQ(again.language->currentText(), "Nederlands");
  EXPECT_EQ(again.text->lines().language(), Language::Dutch);
  EXPECT_FALSE(again.spellingBox->isChecked());
}

}  // namespace
}  // namespace zizu
