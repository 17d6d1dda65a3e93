// zizu schema --taal automatisch as a whole process: each stanza in its own language.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_fixture.h"

namespace zizu {
namespace {

using test::WriteBytes;
using test::ZizuRun;

// A small dialect dictionary and the writer's own words ("Zjoep") in the test's XDG_DATA_HOME.
class StanzaSchemeCliTest : public test::ZizuFolderTest {
 protected:
  void SetUp() override {
    WriteOwnFile("eigen-woorden.txt", "Zjoep\n");
    WriteSources(root_ / "data",
                 "kop\r\n"
                 "jaor;zn;onz.;'t;jaore;de;;;;jaar;\r\n"
                 "vastelaovend;zn;;d'r;;;;;;carnaval;\r\n"
                 "kump;ww;;;;;;;;komen;\r\n"
                 "weer;bw;;;;;;;;weer;\r\n",
                 "**\r\naor\r\n");
  }
};

TEST_F(StanzaSchemeCliTest, EachStanzaCountedAndLetteredInItsOwnLanguage) {
  WriteBytes(root_ / "lied.txt",
             "Vastelaovend kump weer in 't jaor\r\nin Heale kump weer\r\n\r\n"
             "Kwiebus ziet het meer\r\nen Zjoep zingt een lied\r\n***\r\nZjoep\r\n");
  const ZizuRun r = Run({"schema", "lied.txt", "--taal", "automatisch", "--data", "data"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "# br\n"
            "8\t-\tVastelaovend kump weer in 't jaor\n"
            "6\tA\tin Heale kump weer\n"
            "\n"
            "# nl\n"
            "5\tA\tKwiebus ziet het meer\n"
            "5\t-\ten Zjoep zingt een lied\n"
            "0\t\t***\n"
            "# br\n"
            "1\t-\tZjoep\n");
  // The default stays one language for the whole text, without the language lines.
  const ZizuRun plain = Run({"schema", "lied.txt"});
  EXPECT_EQ(plain.exitCode, 0) << plain.err;
  EXPECT_EQ(plain.out.find('#'), std::string::npos) << plain.out;
  EXPECT_EQ(plain.out.substr(0, plain.out.find('\t')), "10");
}

// metrum --taal automatisch: the language line first, then metre and form; the label has no vote.
TEST_F(StanzaSchemeCliTest, MetrumLeadsEachStanzaWithItsLanguage) {
  WriteBytes(root_ / "lied.txt",
             "Vastelaovend kump weer in 't jaor\r\nin Heale kump weer\r\n\r\n"
             "[Refrein]\r\nKwiebus ziet het meer\r\nen Zjoep zingt een lied\r\n");
  const ZizuRun r = Run({"metrum", "lied.txt", "--taal", "automatisch", "--data", "data"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out,
            "# br\n# metrum: trocheïsch\n# vorm: 4x 3x\n"
            "8\t\\x/x//./\t4\t-\tVastelaovend kump weer in 't jaor\n"
            "6\t.x/x//\t3\tA\tin Heale kump weer\n"
            "\n"
            "# nl\n# metrum: amfibrachisch\n# vorm: 2x 2x\n"
            "\t\t\t\t[Refrein]\n"
            "5\tx//./\t2\tA\tKwiebus ziet het meer\n"
            "5\t.//./\t2\t-\ten Zjoep zingt een lied\n");
}

TEST_F(StanzaSchemeCliTest, WithoutDataOrWithAWrongLanguage) {
  const ZizuRun missing = Run({"schema", "--taal", "automatisch", "--data", "weg"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("weg"), std::string::npos) << missing.err;
  const ZizuRun wrong = Run({"schema", "--taal", "frans"});
  EXPECT_EQ(wrong.exitCode, 2);
  EXPECT_NE(wrong.err.find("automatisch"), std::string::npos) << wrong.err;
}

}  // namespace
}  // namespace zizu
