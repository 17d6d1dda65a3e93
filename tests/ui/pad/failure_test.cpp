// A core failure inside a handler of the pad ends in the error report, and the pad goes on.

#include <QAction>
#include <QTest>
#include <functional>
#include <string>

#include "store/errors.h"
#include "store/safe_write.h"
#include "ui/pad/document.h"
#include "ui/pad/editor.h"
#include "ui/pad/pad_fixture.h"
#include "ui/pad/rhyme_panel.h"
#include "ui/pad/spelling_highlighter.h"
#include "ui/pad/window.h"

namespace zizu {
namespace {

using namespace ui;  // the layer under test

class PadFailureTest : public test::PadTest {
 public:
  using PadTest::WaitForTypingPause;
};

[[noreturn]] void Fail(const std::string& what) { throw ZizuError(what); }

struct FailureCase {
  const char* name;
  const char* report;
  // Plants the failing query in the pad, and takes it out again.
  std::function<void(Werkblad&, bool failing)> plant;
  // What the writer does that runs the query (the file dialog answers `file`).
  std::function<void(Werkblad&, test::FakeDesktop&, const QString& file)> trigger;
  // What the query's answer shows once it answers again.
  std::function<bool(Werkblad&)> done;
};

const FailureCase kCases[] = {
    {"rhyme panel", "Het rijmwoordenboek faalt.",
     [](Werkblad& pad, bool failing) {
       pad.rhymes->SetFinder(failing ? RhymePanel::Finder([](auto&&...) -> PadRhymes {
         Fail("Het rijmwoordenboek faalt.");
       })
                                     : RhymePanel::Finder());
     },
     [](Werkblad& pad, test::FakeDesktop&, const QString&) {
       pad.text->textCursor().insertText("\nhaor");
       PadFailureTest::WaitForTypingPause();
     },
     [](Werkblad& pad) { return pad.rhymes->Lines().join(' ').contains("zwaor"); }},
    {"spelling check", "De spellingcontrole faalt.",
     [](Werkblad& pad, bool failing) {
       pad.spelling->SetWordCheck(failing ? SpellingHighlighter::WordCheck([](auto&&...) -> bool {
         Fail("De spellingcontrole faalt.");
       })
                                          : SpellingHighlighter::WordCheck());
     },
     [](Werkblad& pad, test::FakeDesktop&, const QString&) {
       ASSERT_TRUE(QTest::qWaitFor([&] { return pad.spelling->checker() != nullptr; }));
       pad.text->textCursor().insertText("\nhaor");
       PadFailureTest::WaitForTypingPause();
     },
     [](Werkblad& pad) { return !pad.spelling->Busy(); }},
    {"save", "De schijf faalt.",
     [](Werkblad& pad, bool failing) {
       pad.document().SetWriter(
           failing ? PadDocument::Writer([](auto&&...) -> bool { Fail("De schijf faalt."); })
                   : PadDocument::Writer(SafeWrite));
     },
     [](Werkblad& pad, test::FakeDesktop& desktop, const QString& file) {
       desktop.chosenFile = file;
       pad.saveAction->trigger();
     },
     [](Werkblad& pad) { return !pad.document().fileName().isEmpty(); }},
};

TEST_F(PadFailureTest, AFailingQueryEndsInTheErrorReportAndThePadGoesOn) {
  Werkblad& pad = PadWith("jaor");
  for (const FailureCase& failure : kCases) {
    SCOPED_TRACE(failure.name);
    desktop_.messages.clear();
    failure.plant(pad, true);
    failure.trigger(pad, desktop_, Path("lied.txt"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !desktop_.Messages(MessageKind::ErrorReport).empty(); }));
    EXPECT_EQ(desktop_.Messages(MessageKind::ErrorReport).front().text, failure.report);
    // The pad goes on: the text as typed, and the same work done once the query answers again.
    EXPECT_TRUE(pad.isVisible());
    EXPECT_TRUE(pad.document().PadText().startsWith("jaor"));
    failure.plant(pad, false);
    desktop_.messages.clear();
    failure.trigger(pad, desktop_, Path("lied.txt"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return failure.done(pad); }));
    EXPECT_TRUE(desktop_.Messages(MessageKind::ErrorReport).empty());
  }
  EXPECT_EQ(FileBytes(Path("lied.txt")), "jaor\nhaor\nhaor\nhaor\nhaor");
}

}  // namespace
}  // namespace zizu
