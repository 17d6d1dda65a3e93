#include "verse/verse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "store/code_page.h"
#include "verse/verse_tables.h"

namespace zizu {
namespace {

// Uses EXPECT_TRUE because the ASSERT macros return without a value and so do not compile in a
// function that returns a string. A failed conversion therefore marks the test as failed, prints
// the input, and lets the caller go on with whatever text holds.
std::u16string U16(const char* utf8) {
  std::u16string text;
  EXPECT_TRUE(Utf8ToU16(utf8, text)) << utf8;
  return text;
}

constexpr Language kDutch = Language::Dutch;
constexpr Language kDialect = Language::Dialect;

// One word: its syllables, its split and its rhyme part.
struct WordCase {
  // UTF-8, and it may be empty or hold apostrophes, hyphens and accents, so it cannot serve as a
  // test name as it stands.
  const char* word;
  Language language;
  // Zero for a word without a vowel, such as 't. The count can depend on the language: koala has 3
  // in Dutch and 2 in the dialect.
  int syllables;
  // The word with · between its syllables, otherwise unchanged: case, accents and the ligature
  // stay, as in ZEE·ËN. A hyphen already divides, so zee-eend has 2 syllables and no dot.
  const char* split;
  // From the stressed vowel to the end, in lower case and with a diaeresis removed, so ZEEËN gives
  // eeen; other accents stay, as in café with é. Empty when the word has no vowel.
  const char* rhymePart;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WordCase. Without it a failing case would be shown as the raw bytes of the struct, which are
// mostly pointers.
void PrintTo(const WordCase& c, std::ostream* out) {
  *out << c.word << (c.language == kDialect ? " (brimmels)" : "");
}

// A test name from the word: its ASCII letters, the index for the rest and for uniqueness.
std::string CaseName(const char* text, std::size_t index) {
  std::string name;
  for (const char* p = text; *p != '\0'; ++p) {
    // Explicit ranges keep out the bytes of multi-byte UTF-8 characters whether char is signed or
    // not: één leaves only n. GoogleTest accepts only ASCII letters, digits and underscores in
    // such a name.
    if ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9'))
      name += *p;
  }
  // The index keeps names apart when the letters are equal or absent: the first three cases become
  // 0_t, 1_dr and 2_, and the two koala cases differ only by their number.
  return std::to_string(index) + "_" + name;
}

class WordTest : public ::testing::TestWithParam<WordCase> {};

// The three checks are independent and non-fatal, so one run shows which of count, split and rhyme
// part went wrong for a word.
TEST_P(WordTest, SyllablesSplitAndRhymePart) {
  const WordCase& c = GetParam();
  EXPECT_EQ(WordSyllables(U16(c.word), c.language), c.syllables);
  EXPECT_EQ(U16ToUtf8(SyllableSplit(U16(c.word), c.language)), c.split);
  // This check depends on stress and not just on the last vowel: koning gives oning and lopen
  // gives open, yet gebed gives ed because its ge- is an unstressed prefix.
  EXPECT_EQ(U16ToUtf8(RhymePart(U16(c.word), c.language)), c.rhymePart);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordTest,
    ::testing::Values(
        // Words without a vowel letter.
        WordCase{"'t", kDutch, 0, "'t", ""}, WordCase{"d’r", kDialect, 0, "d’r", ""},
        WordCase{"", kDutch, 0, "", ""},
        // y: a consonant at the start before a vowel and between vowel letters; after a, e or o
        // and before a consonant or the end it joins that vowel; a vowel elsewhere.
        WordCase{"yoga", kDutch, 2, "yo·ga", "oga"},
        WordCase{"yoghurt", kDutch, 2, "yog·hurt", "urt"},
        WordCase{"ypsilon", kDutch, 3, "yp·si·lon", "on"},
        WordCase{"yttrium", kDutch, 3, "yt·tri·um", "yttrium"},
        WordCase{"royaal", kDutch, 2, "ro·yaal", "aal"},
        WordCase{"baby", kDutch, 2, "ba·by", "aby"},
        WordCase{"gymnastiek", kDutch, 3, "gym·nas·tiek", "iek"},
        WordCase{"tray", kDutch, 1, "tray", "ay"}, WordCase{"hockey", kDutch, 2, "hoc·key", "ey"},
        WordCase{"cowboy", kDutch, 2, "cow·boy", "oy"},
        WordCase{"boycot", kDutch, 2, "boy·cot", "ot"},
        WordCase{"essay", kDutch, 2, "es·say", "ay"},
        WordCase{"Heythuysen", kDutch, 3, "Hey·thuy·sen", "uysen"},
        // j after i belongs to the vowel, also after a longer group, but not before a vowel.
        WordCase{"rijm", kDutch, 1, "rijm", "ijm"},
        WordCase{"blijheid", kDutch, 2, "blij·heid", "ijheid"},
        WordCase{"Eijsden", kDutch, 2, "Eijs·den", "eijsden"},
        WordCase{"Kuijpers", kDutch, 2, "Kuij·pers", "uijpers"},
        WordCase{"Ooij", kDutch, 1, "Ooij", "ooij"},
        WordCase{"IJsselmeer", kDutch, 3, "IJs·sel·meer", "eer"},
        WordCase{"Beijing", kDutch, 2, "Bei·jing", "ing"},
        // The ligature ĳ reads as ij.
        WordCase{"ĳs", kDutch, 1, "ĳs", "ĳs"}, WordCase{"vrĳheid", kDutch, 2, "vrĳ·heid", "ĳheid"},
        // Runs of vowel letters split by the table.
        WordCase{"theater", kDutch, 3, "the·a·ter", "ater"},
        WordCase{"radio", kDutch, 3, "ra·di·o", "adio"},
        WordCase{"piano", kDutch, 3, "pi·a·no", "ano"},
        WordCase{"koala", kDutch, 3, "ko·a·la", "ala"},
        WordCase{"koala", kDialect, 2, "koa·la", "a"},
        WordCase{"januari", kDutch, 4, "ja·nu·a·ri", "ari"},
        WordCase{"boa", kDutch, 2, "bo·a", "oa"}, WordCase{"beamen", kDutch, 3, "be·a·men", "amen"},
        WordCase{"kraaien", kDutch, 2, "kraai·en", "aaien"},
        WordCase{"eeuw", kDutch, 1, "eeuw", "eeuw"}, WordCase{"doa", kDialect, 1, "doa", "oa"},
        WordCase{"gaon", kDialect, 1, "gaon", "aon"}, WordCase{"mäöt", kDialect, 1, "mäöt", "äöt"},
        WordCase{"sjèèr", kDialect, 1, "sjèèr", "èèr"},
        // ai, oi (not before e), uy and eau are one nucleus; ge- and e + au stay apart.
        WordCase{"militair", kDutch, 3, "mi·li·tair", "air"},
        WordCase{"trainen", kDutch, 2, "trai·nen", "ainen"},
        WordCase{"mail", kDutch, 1, "mail", "mail"}, WordCase{"toilet", kDutch, 2, "toi·let", "et"},
        WordCase{"trottoir", kDutch, 2, "trot·toir", "oir"},
        WordCase{"hoi", kDutch, 1, "hoi", "oi"}, WordCase{"zoiets", kDutch, 2, "zo·iets", "iets"},
        WordCase{"bureau", kDutch, 2, "bu·reau", "eau"},
        WordCase{"niveaus", kDutch, 2, "ni·veaus", "eaus"},
        WordCase{"geautomatiseerd", kDutch, 6, "ge·au·to·ma·ti·seerd", "eerd"},
        // u after q is no vowel.
        WordCase{"quiz", kDutch, 1, "quiz", "iz"},
        WordCase{"aquarium", kDutch, 4, "a·qua·ri·um", "arium"},
        WordCase{"bouquet", kDutch, 2, "bou·quet", "bouquet"},
        // Equal vowels with an accent are one nucleus; one accented vowel is a vowel of its own.
        WordCase{"één", kDutch, 1, "één", "één"}, WordCase{"vóór", kDutch, 1, "vóór", "óór"},
        WordCase{"méér", kDutch, 1, "méér", "éér"}, WordCase{"idée", kDutch, 2, "i·dée", "ée"},
        WordCase{"meê", kDutch, 1, "meê", "eê"}, WordCase{"geboôn", kDutch, 2, "ge·boôn", "oôn"},
        WordCase{"nééé", kDutch, 1, "nééé", "ééé"}, WordCase{"sjèèr", kDutch, 1, "sjèèr", "èèr"},
        WordCase{"café", kDutch, 2, "ca·fé", "é"},
        WordCase{"réussite", kDutch, 4, "ré·us·si·te", "ite"},
        // The diaeresis starts a nucleus and there stands for its plain letter.
        WordCase{"zeeën", kDutch, 2, "zee·ën", "eeen"},
        WordCase{"ideeën", kDutch, 3, "i·dee·ën", "eeen"},
        WordCase{"knieën", kDutch, 2, "knie·ën", "ieen"},
        WordCase{"geëerd", kDutch, 2, "ge·ëerd", "eerd"},
        WordCase{"naïef", kDutch, 2, "na·ïef", "ief"},
        WordCase{"egoïsme", kDutch, 4, "e·go·ïs·me", "isme"},
        WordCase{"geïnd", kDutch, 2, "ge·ïnd", "ind"},
        WordCase{"ruïne", kDutch, 3, "ru·ï·ne", "ine"},
        WordCase{"beëindigen", kDutch, 4, "be·ëin·di·gen", "eindigen"},
        WordCase{"coöperatie", kDutch, 5, "co·ö·pe·ra·tie", "atie"},
        WordCase{"dös", kDialect, 1, "dös", "ös"}, WordCase{"ZEEËN", kDutch, 2, "ZEE·ËN", "eeen"},
        WordCase{"zee-eend", kDutch, 2, "zee-eend", "eend"},
        // Dutch -eum is e-um; the dialect's eu stays one.
        WordCase{"museum", kDutch, 3, "mu·se·um", "eum"},
        WordCase{"museumnacht", kDutch, 4, "mu·se·um·nacht", "acht"},
        WordCase{"jubileum", kDutch, 4, "ju·bi·le·um", "eum"},
        WordCase{"beum", kDialect, 1, "beum", "eum"}, WordCase{"geuit", kDutch, 2, "ge·uit", "uit"},
        // Loanwords count as spelled, but those of the table as they are said.
        WordCase{"team", kDutch, 1, "team", "team"}, WordCase{"coach", kDutch, 1, "coach", "coach"},
        WordCase{"team", kDialect, 2, "te·am", "am"},
        WordCase{"voetbalteams", kDutch, 3, "voet·bal·teams", "teams"},
        WordCase{"pancake", kDutch, 2, "pan·cake", "cake"},
        WordCase{"crew's", kDutch, 1, "crew's", "crew's"},
        WordCase{"dossier", kDutch, 2, "dos·sier", "dossier"},
        WordCase{"kabinet", kDutch, 3, "ka·bi·net", "et"},
        WordCase{"portier", kDutch, 2, "por·tier", "ier"},
        WordCase{"regime", kDutch, 3, "re·gi·me", "ime"},
        // The dialect's centring diphthongs, and the ë of a plural or comparative; every such word
        // of the sample data.
        WordCase{"kieës", kDialect, 1, "kieës", "ieës"},
        WordCase{"kieëze", kDialect, 2, "kieë·ze", "ieëze"},
        WordCase{"kieëske", kDialect, 2, "kieës·ke", "ieëske"},
        WordCase{"sjnieë", kDialect, 1, "sjnieë", "ieë"},
        WordCase{"rieë", kDialect, 1, "rieë", "ieë"},
        WordCase{"adieë", kDialect, 2, "a·dieë", "ieë"},
        WordCase{"bloeëme", kDialect, 2, "bloeë·me", "oeëme"},
        WordCase{"ieëder", kDialect, 2, "ieë·der", "ieëder"},
        WordCase{"kwestieë", kDialect, 3, "kwes·tie·ë", "estiee"},
        WordCase{"harmenieë", kDialect, 4, "har·me·nie·ë", "iee"},
        WordCase{"sjötterieë", kDialect, 4, "sjöt·te·rie·ë", "iee"},
        WordCase{"blieër", kDialect, 2, "blie·ër", "ieer"},
        WordCase{"grôôt", kDialect, 1, "grôôt", "ôôt"},
        WordCase{"kôôl", kDialect, 1, "kôôl", "ôôl"}, WordCase{"wêê", kDialect, 1, "wêê", "êê"},
        // Splits: consonants to the next syllable as far as they begin a word, an s after a vowel
        // kept before a consonant (not after be-), ch never split.
        WordCase{"venster", kDutch, 2, "ven·ster", "enster"},
        WordCase{"avond", kDutch, 2, "a·vond", "avond"},
        WordCase{"zingen", kDutch, 2, "zin·gen", "ingen"},
        WordCase{"lachte", kDutch, 2, "lach·te", "achte"},
        WordCase{"kasten", kDutch, 2, "kas·ten", "asten"},
        WordCase{"meester", kDutch, 2, "mees·ter", "eester"},
        WordCase{"meisje", kDutch, 2, "meis·je", "eisje"},
        WordCase{"bestaan", kDutch, 2, "be·staan", "aan"},
        // The rhyme part: back over a schwa ending, but a closed e is full and a stem after a
        // prefix keeps its stress.
        WordCase{"lopen", kDutch, 2, "lo·pen", "open"},
        WordCase{"water", kDutch, 2, "wa·ter", "ater"},
        WordCase{"wetten", kDutch, 2, "wet·ten", "etten"},
        WordCase{"geven", kDutch, 2, "ge·ven", "even"},
        WordCase{"beter", kDutch, 2, "be·ter", "eter"},
        WordCase{"duizend", kDutch, 2, "dui·zend", "uizend"},
        WordCase{"gebed", kDutch, 2, "ge·bed", "ed"}, WordCase{"bed", kDutch, 1, "bed", "ed"},
        WordCase{"bekend", kDutch, 2, "be·kend", "end"},
        WordCase{"straat", kDutch, 1, "straat", "aat"}, WordCase{"zee", kDutch, 1, "zee", "ee"},
        WordCase{"de", kDutch, 1, "de", "e"},
        WordCase{"onverveerd", kDutch, 3, "on·ver·veerd", "eerd"},
        WordCase{"auto's", kDutch, 2, "au·to's", "auto's"},
        // -ig, -lijk, -isch, -ing, -inge, -nis, and a single e before them; never onto a prefix.
        WordCase{"koning", kDutch, 2, "ko·ning", "oning"},
        WordCase{"koningen", kDutch, 3, "ko·nin·gen", "oningen"},
        WordCase{"dingen", kDutch, 2, "din·gen", "ingen"},
        WordCase{"zalig", kDutch, 2, "za·lig", "alig"},
        WordCase{"heerlijk", kDutch, 2, "heer·lijk", "eerlijk"},
        WordCase{"meininge", kDutch, 3, "mei·nin·ge", "eininge"},
        WordCase{"hering", kDutch, 2, "he·ring", "ering"},
        WordCase{"rekening", kDutch, 3, "re·ke·ning", "ekening"},
        WordCase{"mening", kDutch, 2, "me·ning", "ening"},
        WordCase{"eindelijk", kDutch, 3, "ein·de·lijk", "eindelijk"},
        WordCase{"mogelijk", kDutch, 3, "mo·ge·lijk", "ogelijk"},
        WordCase{"logische", kDutch, 3, "lo·gi·sche", "ogische"},
        WordCase{"geheimenissen", kDutch, 5, "ge·hei·me·nis·sen", "eimenissen"},
        WordCase{"gelijk", kDutch, 2, "ge·lijk", "ijk"},
        WordCase{"ontving", kDutch, 2, "ont·ving", "ing"},
        WordCase{"beweging", kDutch, 3, "be·we·ging", "eging"},
        WordCase{"vergeving", kDutch, 3, "ver·ge·ving", "eving"},
        WordCase{"tegelijk", kDutch, 3, "te·ge·lijk", "ijk"},
        WordCase{"vergelijk", kDutch, 3, "ver·ge·lijk", "ijk"},
        // A final -ie: stressed from three syllables and after a prefix, else not; the table.
        WordCase{"harmonie", kDutch, 3, "har·mo·nie", "ie"},
        WordCase{"melodie", kDutch, 3, "me·lo·die", "ie"},
        WordCase{"industrie", kDutch, 3, "in·dus·trie", "ie"},
        WordCase{"genie", kDutch, 2, "ge·nie", "ie"},
        WordCase{"koffie", kDutch, 2, "kof·fie", "offie"},
        WordCase{"koffies", kDutch, 2, "kof·fies", "offies"},
        WordCase{"ruzie", kDutch, 2, "ru·zie", "uzie"},
        WordCase{"kwestie", kDutch, 2, "kwes·tie", "estie"},
        WordCase{"jullie", kDutch, 2, "jul·lie", "ullie"},
        WordCase{"informatie", kDutch, 4, "in·for·ma·tie", "atie"},
        WordCase{"emotie", kDutch, 3, "e·mo·tie", "otie"},
        WordCase{"illusie", kDutch, 3, "il·lu·sie", "usie"},
        WordCase{"vakantie", kDutch, 3, "va·kan·tie", "antie"},
        WordCase{"democratie", kDutch, 4, "de·mo·cra·tie", "ie"},
        WordCase{"magie", kDutch, 2, "ma·gie", "ie"}, WordCase{"regie", kDutch, 2, "re·gie", "ie"},
        WordCase{"kopie", kDutch, 2, "ko·pie", "ie"},
        WordCase{"bougie", kDutch, 2, "bou·gie", "ie"},
        WordCase{"familie", kDutch, 3, "fa·mi·lie", "ilie"},
        // Whole words from the table.
        WordCase{"auto", kDutch, 2, "au·to", "auto"},
        WordCase{"kermis", kDutch, 2, "ker·mis", "ermis"},
        WordCase{"iemand", kDutch, 2, "ie·mand", "iemand"},
        WordCase{"niemand", kDutch, 2, "nie·mand", "iemand"},
        WordCase{"kapel", kDutch, 2, "ka·pel", "el"}, WordCase{"hotel", kDutch, 2, "ho·tel", "el"},
        WordCase{"model", kDutch, 2, "mo·del", "el"},
        WordCase{"succes", kDutch, 2, "suc·ces", "es"},
        WordCase{"adres", kDutch, 2, "a·dres", "es"},
        // A loan's final single a, o, i or y gives the stress to the syllable before it, or one
        // further back over an open schwa; a final u, a vowel group and the table keep it.
        WordCase{"foto", kDutch, 2, "fo·to", "oto"},
        WordCase{"Baarlo", kDutch, 2, "Baar·lo", "aarlo"},
        WordCase{"pasta", kDutch, 2, "pas·ta", "asta"},
        WordCase{"taxi's", kDutch, 2, "ta·xi's", "axi's"},
        WordCase{"hobby", kDutch, 2, "hob·by", "obby"},
        WordCase{"Almelo", kDutch, 3, "Al·me·lo", "almelo"},
        WordCase{"veranda", kDutch, 3, "ve·ran·da", "anda"},
        WordCase{"tequila", kDutch, 3, "te·qui·la", "ila"},
        WordCase{"menu", kDutch, 2, "me·nu", "u"},
        WordCase{"kanarie", kDutch, 3, "ka·na·rie", "ie"},
        WordCase{"valkerij", kDutch, 3, "val·ke·rij", "ij"},
        WordCase{"hallo", kDutch, 2, "hal·lo", "o"}, WordCase{"daarna", kDutch, 2, "daar·na", "a"},
        WordCase{"Afrika", kDutch, 3, "A·fri·ka", "afrika"},
        WordCase{"studio", kDutch, 3, "stu·di·o", "udio"},
        WordCase{"koala", kDialect, 2, "koa·la", "a"},
        // -eau is stressed; -ieu- one nucleus.
        WordCase{"cadeau", kDutch, 2, "ca·deau", "eau"},
        WordCase{"religieus", kDutch, 3, "re·li·gieus", "ieus"},
        WordCase{"milieu", kDutch, 2, "mi·lieu", "ieu"},
        // ti and si before a vowel glide into it: (t)sj, no syllable of their own.
        WordCase{"traditioneel", kDutch, 4, "tra·di·tio·neel", "eel"},
        WordCase{"emotionele", kDutch, 5, "e·mo·tio·ne·le", "ele"},
        // A schwa before -ls, -lt, -rt; two schwas at the end by the table; a loan's full e.
        WordCase{"engels", kDutch, 2, "en·gels", "engels"},
        WordCase{"wandelt", kDutch, 2, "wan·delt", "andelt"},
        WordCase{"luistert", kDutch, 2, "luis·tert", "uistert"},
        WordCase{"vertelt", kDutch, 2, "ver·telt", "elt"},
        WordCase{"concert", kDutch, 2, "con·cert", "ert"},
        WordCase{"kleinkinderen", kDutch, 4, "klein·kin·de·ren", "inderen"},
        WordCase{"tekenen", kDutch, 3, "te·ke·nen", "ekenen"},
        WordCase{"explosie", kDutch, 3, "ex·plo·sie", "osie"},
        WordCase{"televisioen", kDutch, 4, "te·le·vi·sioen", "oen"},
        WordCase{"quotiënt", kDutch, 2, "quo·tiënt", "ent"},
        WordCase{"initiatief", kDutch, 4, "i·ni·tia·tief", "ief"},
        WordCase{"pensioenfonds", kDutch, 3, "pen·sioen·fonds", "onds"},
        WordCase{"tiara", kDutch, 3, "ti·a·ra", "ara"},
        // -heid, -schap, -dom, -sel and a compound's -man after a stressed syllable.
        WordCase{"waarheid", kDutch, 2, "waar·heid", "aarheid"},
        WordCase{"verlegenheid", kDutch, 4, "ver·le·gen·heid", "egenheid"},
        WordCase{"mogelijkheden", kDutch, 5, "mo·ge·lijk·he·den", "ogelijkheden"},
        WordCase{"gezondheid", kDutch, 3, "ge·zond·heid", "ondheid"},
        WordCase{"wetenschap", kDutch, 3, "we·ten·schap", "etenschap"},
        WordCase{"gezelschap", kDutch, 3, "ge·zel·schap", "elschap"},
        WordCase{"heiligdom", kDutch, 3, "hei·lig·dom", "eiligdom"},
        WordCase{"zeeman", kDutch, 2, "zee·man", "eeman"},
        WordCase{"timmerman", kDutch, 3, "tim·mer·man", "immerman"},
        WordCase{"sneeuwmannen", kDutch, 3, "sneeuw·man·nen", "eeuwmannen"},
        WordCase{"roman", kDutch, 2, "ro·man", "an"},
        // -ie: learned endings stressed, three syllables stressed in the middle as the table
        // says; an i and a separate ë give the stress to the syllable before the i.
        WordCase{"astrologie", kDutch, 4, "as·tro·lo·gie", "ie"},
        WordCase{"economie", kDutch, 4, "e·co·no·mie", "ie"},
        WordCase{"fotografie", kDutch, 4, "fo·to·gra·fie", "ie"},
        WordCase{"telefonie", kDutch, 4, "te·le·fo·nie", "ie"},
        WordCase{"monarchie", kDutch, 3, "mo·nar·chie", "ie"},
        WordCase{"fysiotherapie", kDutch, 6, "fy·si·o·the·ra·pie", "ie"},
        WordCase{"tragedie", kDutch, 3, "tra·ge·die", "edie"},
        WordCase{"historie", kDutch, 3, "his·to·rie", "orie"},
        WordCase{"materie", kDutch, 3, "ma·te·rie", "erie"},
        WordCase{"theorie", kDutch, 3, "the·o·rie", "ie"},
        WordCase{"religie", kDutch, 3, "re·li·gie", "igie"},
        WordCase{"fobie", kDutch, 2, "fo·bie", "ie"},
        WordCase{"miniserie", kDutch, 4, "mi·ni·se·rie", "erie"},
        WordCase{"excursie", kDutch, 3, "ex·cur·sie", "ursie"},
        WordCase{"Australië", kDutch, 4, "Aus·tra·li·ë", "alie"},
        WordCase{"Indonesiër", kDutch, 5, "In·do·ne·si·ër", "esier"},
        WordCase{"provinciën", kDutch, 4, "pro·vin·ci·ën", "incien"},
        // A circumflex marks a contraction: its letter joins a vowel group as the plain letter.
        WordCase{"ploêg", kDialect, 1, "ploêg", "oêg"},
        WordCase{"zoêke", kDialect, 2, "zoê·ke", "oêke"},
        WordCase{"kieêr", kDialect, 1, "kieêr", "ieêr"}, WordCase{"meê", kDialect, 1, "meê", "eê"},
        WordCase{"goên", kDutch, 1, "goên", "oên"},
        WordCase{"maître", kDutch, 2, "maî·tre", "aître"},
        // Before a diminutive the stress stays on the stem, over the stem's own schwa.
        WordCase{"sjöttelke", kDialect, 3, "sjöt·tel·ke", "öttelke"},
        WordCase{"lepelke", kDialect, 3, "le·pel·ke", "epelke"},
        WordCase{"bezemke", kDialect, 3, "be·zem·ke", "ezemke"},
        WordCase{"wagelkes", kDialect, 3, "wa·gel·kes", "agelkes"},
        WordCase{"eikeltje", kDutch, 3, "ei·kel·tje", "eikeltje"},
        WordCase{"dekentjes", kDutch, 3, "de·ken·tjes", "ekentjes"},
        WordCase{"modelletje", kDutch, 4, "mo·del·le·tje", "elletje"},
        WordCase{"hoteltje", kDutch, 3, "ho·tel·tje", "eltje"},
        WordCase{"ringetje", kDutch, 3, "rin·ge·tje", "ingetje"},
        WordCase{"vertelke", kDialect, 3, "ver·tel·ke", "elke"},
        // The tables: loans with an unstressed last syllable (and the many stressed by rule),
        // words stressed on the first syllable, stressed -es and -el, compounds of -land and -dag.
        WordCase{"virus", kDutch, 2, "vi·rus", "irus"},
        WordCase{"bonussen", kDutch, 3, "bo·nus·sen", "ussen"},
        WordCase{"coronavirus", kDutch, 5, "co·ro·na·vi·rus", "irus"},
        WordCase{"maximum", kDutch, 3, "ma·xi·mum", "aximum"},
        WordCase{"kosmos", kDutch, 2, "kos·mos", "osmos"},
        WordCase{"tractors", kDutch, 2, "trac·tors", "actors"},
        WordCase{"matrix", kDutch, 2, "ma·trix", "atrix"},
        WordCase{"balkon", kDutch, 2, "bal·kon", "on"},
        WordCase{"karkas", kDutch, 2, "kar·kas", "as"},
        WordCase{"perzik", kDutch, 2, "per·zik", "erzik"},
        WordCase{"monnik", kDutch, 2, "mon·nik", "onnik"},
        WordCase{"barones", kDutch, 3, "ba·ro·nes", "es"},
        WordCase{"karamel", kDutch, 3, "ka·ra·mel", "el"},
        WordCase{"Friesland", kDutch, 2, "Fries·land", "iesland"},
        WordCase{"Engeland", kDutch, 3, "En·ge·land", "engeland"},
        WordCase{"zaterdag", kDutch, 3, "za·ter·dag", "aterdag"},
        WordCase{"beland", kDutch, 2, "be·land", "and"},
        // Place names stressed on their first part, from the table only; Limburg names with ae.
        WordCase{"Oostrum", kDutch, 2, "Oos·trum", "oostrum"},
        WordCase{"Lutterade", kDutch, 4, "Lut·te·ra·de", "utterade"},
        WordCase{"Simpelveld", kDialect, 3, "Sim·pel·veld", "impelveld"},
        WordCase{"Amstenrao", kDialect, 3, "Am·sten·rao", "amstenrao"},
        WordCase{"Geleen", kDutch, 2, "Ge·leen", "een"},
        WordCase{"Parade", kDutch, 3, "Pa·ra·de", "ade"},
        WordCase{"Baexem", kDutch, 2, "Bae·xem", "aexem"},
        WordCase{"aerobics", kDutch, 4, "a·e·ro·bics", "ics"}),
    [](const auto& info) { return CaseName(info.param.word, info.index); });

TEST(LineTest, SyllablesAreTheSumOverTheWords) {
  EXPECT_EQ(LineSyllables(U16("Ik zie de zee, d’r is niks"), kDutch), 7);
  EXPECT_EQ(LineSyllables(U16("Yoga – royaal!"), kDutch), 4);
  EXPECT_EQ(LineSyllables(U16("doa gaon we"), kDialect), 3);
  EXPECT_EQ(LineSyllables(U16("… ?"), kDutch), 0);
}

// Clitics without a vowel that are spoken count one each, the rest nothing; numbers count as
// their Dutch number words.
TEST(LineTest, SpokenCliticsAndNumbersCount) {
  const struct {
    const char* line;
    Language language;
    int syllables;
  } cases[] = {
      {"D'r prins kump d'r aan", kDialect, 5},
      {"nao 'n moes", kDialect, 3},
      {"M’n hart, z'n hand, geef 'm 'r", kDutch, 7},
      {"'ne mins, 'nen awwe", kDialect, 5},
      {"'t is 's nachts, 'k ben", kDutch, 3},
      {"Kom 'ns", kDutch, 2},
      {"11", kDialect, 1},            // elf
      {"11-11", kDialect, 2},         // elf elf
      {"de 11de", kDutch, 3},         // de elfde
      {"7 of 9", kDutch, 5},          // zeven of negen
      {"0", kDutch, 1},               // nul
      {"21", kDutch, 4},              // eenentwintig
      {"100", kDutch, 2},             // honderd
      {"365", kDutch, 7},             // driehonderd vijfenzestig
      {"1000", kDutch, 2},            // duizend
      {"1066", kDutch, 6},            // duizend zesenzestig
      {"1100", kDutch, 3},            // elfhonderd
      {"1905", kDutch, 6},            // negentienhonderd vijf
      {"1999", kDutch, 9},            // negentien negenennegentig
      {"2000", kDutch, 3},            // tweeduizend
      {"2027", kDutch, 8},            // tweeduizend zevenentwintig
      {"1000000", kDutch, 3},         // een miljoen
      {"2500000000", kDutch, 8},      // twee miljard vijfhonderd miljoen
      {"007", kDutch, 4},             // nul nul zeven
      {"1234567890123", kDutch, 15},  // digit by digit
  };
  for (const auto& c : cases)
    EXPECT_EQ(LineSyllables(U16(c.line), c.language), c.syllables) << c.line;
}

// Long runs of vowels, as a held key or a paste makes them, count as their short forms do: pairs
// of equal vowels, one accented run, and the dialect's centring diphthongs with the last one's ë
// a beat of its own at the end of the word.
TEST(LineTest, LongVowelRunsCountAsShortOnes) {
  // Each text is built by appending: gcc 12 at -O3 warns falsely (-Wrestrict) on u"b" + a string.
  auto repeated = [](std::u16string_view unit, int times, std::u16string_view before = u"") {
    std::u16string text(before);
    for (int i = 0; i < times; ++i) text += unit;
    return text;
  };
  EXPECT_EQ(LineSyllables(repeated(u"a", 10001), kDutch), 5001);
  EXPECT_EQ(LineSyllables(repeated(u"a", 10001), kDialect), 5001);
  EXPECT_EQ(LineSyllables(repeated(u"e", 9999, u"b") + U16("é"), kDutch), 1);
  EXPECT_EQ(LineSyllables(repeated(u"aa", 500) + u" " + repeated(u"a", 3), kDutch), 502);
  EXPECT_EQ(LineSyllables(repeated(U16("ieë"), 1000), kDialect), 1001);
  EXPECT_EQ(LineSyllables(repeated(U16("ieë"), 1000) + u"s", kDialect), 1000);
  EXPECT_EQ(RhymePart(repeated(u"a", 10000, u"k") + u"s", kDutch), u"aas");
}

// Apostrophes are the hard part, being both letters of a word and quotation marks. One at the
// front stays, as in 't, and so it also stays in 'hallo; one at the end is dropped; one inside
// stays, as in auto’s, whose curly opening quote ‘ is dropped. Digits and hyphens make no word, so
// "  -- 12 " gives the empty string just as empty input does.
TEST(LineTest, LastWord) {
  EXPECT_EQ(LastWord(u"de zee."), u"zee");
  EXPECT_EQ(LastWord(u"kom 't"), u"'t");
  EXPECT_EQ(LastWord(U16("hij zei: ‘auto’s’")), U16("auto’s"));
  EXPECT_EQ(LastWord(u"'hallo'  "), u"'hallo");
  EXPECT_EQ(LastWord(u"  -- 12 "), u"");
  EXPECT_EQ(LastWord(u""), u"");
}

TEST(LineTest, WithSyllablesKeepsTheOrder) {
  const std::vector<std::u16string> texts = {u"zee", u"water", U16("d’r huus"), u"lopen",
                                             u"Sint Geertruid"};
  EXPECT_EQ(WithSyllables(texts, 2, kDutch),
            (std::vector<std::u16string>{u"water", U16("d’r huus"), u"lopen"}));
  EXPECT_EQ(WithSyllables(texts, 1, kDutch), (std::vector<std::u16string>{u"zee"}));
}

struct StanzaCase {
  // Used directly as the test name, so it must be unique in the table and hold only ASCII letters,
  // digits or underscores.
  const char* name;
  const char* text;
  Language language;
  std::vector<std::string> letters;  // one per line, "" for a line without words
};

class SchemeTest : public ::testing::TestWithParam<StanzaCase> {};

TEST_P(SchemeTest, Letters) {
  const StanzaCase& c = GetParam();
  std::vector<std::string> letters;
  for (const VerseLine& line : RhymeScheme(U16(c.text), c.language)) {
    // An empty letter is reserved for lines without words. A line that has words but no partner
    // gets "-", so the two cases stay distinguishable.
    EXPECT_EQ(line.hasWords, !line.letter.empty());
    letters.push_back(U16ToUtf8(line.letter));
  }
  // Comparing whole vectors also checks the number of lines, including blank ones and the one
  // after a final line break.
  EXPECT_EQ(letters, c.letters);
}

// A letter is used up only by a sound that returns somewhere in the text. In
// PartnerInAnotherStanza zee and mee share A across the blank line, lopen and kopen share B, and
// water and huis get "-" without taking a letter; the "..." line has no words and gets "". A final
// line break opens one more empty line, so LettersRunOverStanzas expects six entries, and the
// empty text expects one.
INSTANTIATE_TEST_SUITE_P(
    Cases, SchemeTest,
    ::testing::Values(
        StanzaCase{"Aabb",
                   "Ik loop door de straat\nwaar niemand meer praat\nhet water is koud\n"
                   "ik word al oud",
                   kDutch,
                   {"A", "A", "B", "B"}},
        StanzaCase{"Abab", "de zee\nhet lopen\nik ga mee\nwij kopen", kDutch, {"A", "B", "A", "B"}},
        StanzaCase{"Abba", "zee\nlopen\nkopen\nmee", kDutch, {"A", "B", "B", "A"}},
        StanzaCase{"WithoutPartnerOrVowel",
                   "de zee\nik zeg 't\nhet water\nmee",
                   kDutch,
                   {"A", "-", "-", "A"}},
        StanzaCase{"LettersRunOverStanzas",
                   "zee\nmee\n\nlopen\nkopen\n",
                   kDutch,
                   {"A", "A", "", "B", "B", ""}},
        StanzaCase{"CrLfAndSpacesOnlyLine",
                   "zee\r\nwater\r\n  \t\r\nlater\r\nmee",
                   kDutch,
                   {"A", "B", "", "B", "A"}},
        StanzaCase{"PartnerInAnotherStanza",
                   "zee\nlopen\nwater\n\nmee\nkopen\n...\nhuis",
                   kDutch,
                   {"A", "B", "-", "", "A", "B", "", "-"}},
        StanzaCase{
            "Sonnet",
            "Ik zag de zee\nin het licht\nals een gedicht\nen ik ging mee\n\n"
            "Het waren er twee\nhet water dicht\neen zacht gezicht\nmet een idee\n\n"
            "De avond viel\nhet werd nu stil\nin mijn ziel\n\n"
            "omdat ik wil\nzo draait het wiel\nvan elke gril",
            kDutch,
            {"A", "B", "B", "A", "", "A", "B", "B", "A", "", "C", "D", "C", "", "D", "C", "D"}},
        StanzaCase{"SonnetAsOneBlock",
                   "Ik zag de zee\nin het licht\nals een gedicht\nen ik ging mee\n"
                   "Het waren er twee\nhet water dicht\neen zacht gezicht\nmet een idee\n"
                   "De avond viel\nhet werd nu stil\nin mijn ziel\n"
                   "omdat ik wil\nzo draait het wiel\nvan elke gril",
                   kDutch,
                   {"A", "B", "B", "A", "A", "B", "B", "A", "C", "D", "C", "D", "C", "D"}},
        StanzaCase{"SongWithNewSoundsInItsSecondVerse",
                   "Daar gaat de zon\nnaar de bron\nik ga naar huis\nvoorbij het kruis\n\n"
                   "Daar komt de maan\nik blijf hier staan\nhet wordt al nacht\nen heel zacht",
                   kDutch,
                   {"A", "A", "B", "B", "", "C", "C", "D", "D"}},
        StanzaCase{"ChorusRepeated",
                   "Zing met mij\nwees maar blij\n\nDe dag is lang\nik ben niet bang\n\n"
                   "Zing met mij\nwees maar blij",
                   kDutch,
                   {"A", "A", "", "B", "B", "", "A", "A"}},
        StanzaCase{"PunctuationAndCase",
                   "De ZEE!\nKom mee,\n“Water”\nlater…",
                   kDutch,
                   {"A", "A", "B", "B"}},
        StanzaCase{"DialectVowels", "doa\nsjèèr\ngoa\nsjeer", kDialect, {"A", "-", "A", "-"}},
        StanzaCase{"DiaeresisRhymesPlain", "zeeën\nreeën", kDutch, {"A", "A"}},
        StanzaCase{"Empty", "", kDutch, {""}}),
    [](const auto& info) { return info.param.name; });

// Two lines that must or must not rhyme, in either order.
struct PairCase {
  // Both texts must be single lines: the test joins them with a line break and expects exactly two
  // letters back.
  const char* first;
  const char* second;
  Language language;
  bool rhyme;
};

void PrintTo(const PairCase& c, std::ostream* out) {
  *out << c.first << " / " << c.second << (c.language == kDialect ? " (brimmels)" : "");
}

class PairTest : public ::testing::TestWithParam<PairCase> {};

// Tries both orders, since rhyme must not depend on which line comes first. A rhyming pair gives A
// and A, and a pair that does not rhyme gives "-" twice because neither line has another partner.
TEST_P(PairTest, RhymesOrNot) {
  const PairCase& c = GetParam();
  const std::vector<std::string> expected(2, c.rhyme ? "A" : "-");
  for (const std::string& text :
       {std::string(c.first) + "\n" + c.second, std::string(c.second) + "\n" + c.first}) {
    std::vector<std::string> letters;
    for (const VerseLine& line : RhymeScheme(U16(text.c_str()), c.language))
      letters.push_back(U16ToUtf8(line.letter));
    EXPECT_EQ(letters, expected) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PairTest,
    ::testing::Values(
        // Sound rhymes spelled differently.
        PairCase{"het geluid", "het gefluit", kDutch, true},
        PairCase{"de lentewind", "het begint", kDutch, true},
        PairCase{"zo groot", "wat hij verbood", kDutch, true},
        PairCase{"en dat", "op het pad", kDutch, true},
        PairCase{"de gedachte", "die ik achtte", kDutch, true},
        PairCase{"op de troon", "zo geboôn", kDutch, true},
        PairCase{"met de ogen", "zoo hoogen", kDutch, true},
        PairCase{"waar gij waart", "ik ga daar 't", kDutch, true},
        PairCase{"door de stad", "dat is wat", kDutch, true},
        PairCase{"een lied", "ik weet het niet", kDutch, true},
        PairCase{"zoiets", "niets", kDutch, true}, PairCase{"geven", "leven", kDutch, true},
        PairCase{"het café", "de thee", kDutch, true}, PairCase{"cafés", "vrees", kDutch, true},
        PairCase{"klein", "zijn", kDutch, true}, PairCase{"blauw", "vrouw", kDutch, true},
        PairCase{"de dag", "een lach", kDutch, true}, PairCase{"gelijk", "rijk", kDutch, true},
        PairCase{"ontving", "een ring", kDutch, true}, PairCase{"een ĳs", "een reis", kDutch, true},
        PairCase{"de zee", "de zee", kDutch, true}, PairCase{"de zee", "de ZEE!", kDutch, true},
        PairCase{"ik heb", "de step", kDutch, true}, PairCase{"doa", "dao", kDialect, true},
        PairCase{"de kat", "glad", kDialect, true},
        // False rhymes: the stress falls elsewhere, or the vowel differs.
        PairCase{"heerlijk", "rijk", kDutch, false}, PairCase{"zalig", "ik lig", kDutch, false},
        PairCase{"koning", "ring", kDutch, false}, PairCase{"hering", "ring", kDutch, false},
        PairCase{"koningen", "dingen", kDutch, false},
        PairCase{"rekening", "mening", kDutch, false},
        PairCase{"eindelijk", "mogelijk", kDutch, false},
        PairCase{"bommen", "bomen", kDutch, false}, PairCase{"sjèèr", "sjeer", kDialect, false},
        PairCase{"de zee", "ik zeg 't", kDutch, false},
        // Loans, endings and sounds: rhymes the stress and the sound make, and false ones.
        PairCase{"een foto", "zo", kDutch, false}, PairCase{"de opera", "ja", kDutch, false},
        PairCase{"de foto", "het loto", kDutch, true},
        PairCase{"de camera", "Samara", kDutch, false}, PairCase{"het plateau", "zo", kDutch, true},
        PairCase{"de chocola", "ja", kDutch, true}, PairCase{"humeur", "geur", kDutch, true},
        PairCase{"serieus", "leus", kDutch, true}, PairCase{"hij zorgt", "de borcht", kDutch, true},
        PairCase{"ze vraagt", "de macht", kDutch, false},
        PairCase{"hij ligt", "gezicht", kDutch, true},
        PairCase{"hij liegt", "hij biecht", kDutch, true}, PairCase{"gezegd", "echt", kDutch, true},
        PairCase{"hij zingt", "het dingt", kDutch, true},
        PairCase{"de schoonheid", "de tijd", kDutch, false},
        PairCase{"de buurman", "de pan", kDutch, false},
        PairCase{"een roman", "de pan", kDutch, true},
        PairCase{"het station", "de zon", kDutch, true},
        PairCase{"pensioen", "een zoen", kDutch, true},
        PairCase{"de biologie", "drie", kDutch, true}, PairCase{"België", "drie", kDutch, false},
        PairCase{"Italië", "lelie", kDutch, false}, PairCase{"zo goên", "ze doen", kDutch, true},
        PairCase{"de ploêg", "genoeg", kDutch, true},
        PairCase{"de ploêg", "genoeg", kDialect, false}, PairCase{"ploêg", "zjoêg", kDialect, true},
        PairCase{"'t täöfelke", "'t stäöfelke", kDialect, true},
        PairCase{"'t täöfelke", "'t elke", kDialect, false},
        PairCase{"de lotus", "de bus", kDutch, false},
        PairCase{"het album", "de rum", kDutch, false},
        PairCase{"de salon", "de zon", kDutch, true},
        PairCase{"het terras", "het glas", kDutch, true},
        PairCase{"de leeuwerik", "ik", kDutch, false}, PairCase{"prinses", "zes", kDutch, true},
        PairCase{"het motel", "de bel", kDutch, true}, PairCase{"Elsloo", "zo", kDutch, false},
        PairCase{"naar Baarlo", "zo", kDutch, false},
        PairCase{"in Haelen", "wij halen", kDutch, true},
        PairCase{"een eiland", "het land", kDutch, false},
        PairCase{"een chalet", "mijn pet", kDutch, false},
        PairCase{"het chalet", "ballet", kDutch, true},
        PairCase{"het souper", "met twee", kDutch, true},
        PairCase{"mijn metier", "de zee", kDutch, true},
        PairCase{"de portier", "hier", kDutch, true},
        PairCase{"het kabinet", "de pet", kDutch, true},
        PairCase{"de cake", "een week", kDutch, true},
        PairCase{"de jeans", "iets mens", kDutch, false},
        PairCase{"de crew", "de koe", kDutch, true}, PairCase{"de score", "het oor", kDutch, true},
        PairCase{"de juice", "de poes", kDutch, true},
        PairCase{"de wake", "de cake", kDutch, false}),
    [](const auto& info) { return std::to_string(info.index); });

// Every loan said otherwise than spelled splits into as many pieces as it counts, alone and in a
// compound, and rhymes as it is said.
TEST(SpokenAsTest, EveryRowSplitsAsItCountsAndRhymesAsSaid) {
  for (const verse_tables::SpokenAs& row : verse_tables::kSpokenAs) {
    const std::u16string spelling(row.spelling);
    for (const std::u16string& word : {spelling, u"kop" + spelling, spelling + u"s"}) {
      const std::u16string split = SyllableSplit(word, kDutch);
      EXPECT_EQ(static_cast<int>(std::count(split.begin(), split.end(), u'\u00B7')),
                WordSyllables(word, kDutch) - 1)
          << U16ToUtf8(split);
    }
    EXPECT_EQ(WordSyllables(spelling, kDutch), WordSyllables(row.as, kDutch))
        << U16ToUtf8(spelling);
    EXPECT_EQ(RhymeKey(RhymePart(spelling, kDutch), kDutch),
              RhymeKey(RhymePart(row.as, kDutch), kDutch))
        << U16ToUtf8(spelling);
  }
}

// A word without a vowel at the end cannot carry the rhyme, so it is added to the word before it:
// daar 't gives aar 't, with the comma dropped. If no word in the line has a vowel, the result is
// empty. Splitting a line, in contrast, leaves its capitals, spaces and punctuation in place.
TEST(LineTest, RhymePartAndSplitOfALine) {
  EXPECT_EQ(U16ToUtf8(LineRhymePart(U16("ik ga daar 't,"), kDutch)), "aar 't");
  EXPECT_EQ(U16ToUtf8(LineRhymePart(U16("De Koning!"), kDutch)), "oning");
  EXPECT_EQ(LineRhymePart(U16("'t 12"), kDutch), u"");
  EXPECT_EQ(U16ToUtf8(SyllableSplit(U16("Het venster, ’t meisje…"), kDutch)),
            "Het ven·ster, ’t meis·je…");
  EXPECT_EQ(U16ToUtf8(SyllableSplit(U16("hoi-hoi-hoi"), kDutch)), "hoi-hoi-hoi");
  EXPECT_EQ(LineSyllables(U16("hoi-hoi-hoi"), kDutch), 3);
}

// A carnival stanza: clitics and numbers count, and a last clitic joins the word before it.
TEST(SchemeTest, CliticsAndNumbersInAStanza) {
  const std::vector<VerseLine> lines =
      RhymeScheme(U16("D'r prins kump d'r aan\nop 11-11 is 't gedaan\nveur 'n moes\nwie doe 'r\n"
                      "mit de kroes\nkump d'r"),
                  kDialect);
  std::vector<int> syllables;
  std::vector<std::string> letters;
  for (const VerseLine& line : lines) {
    syllables.push_back(line.syllables);
    letters.push_back(U16ToUtf8(line.letter));
  }
  EXPECT_EQ(syllables, (std::vector<int>{5, 6, 3, 3, 3, 2}));
  EXPECT_EQ(letters, (std::vector<std::string>{"A", "A", "B", "-", "B", "-"}));
}

// Letters follow first appearance and not the group number: group 2 comes first and gets A, then 0
// gets B and 1 gets C. The markers kNoWords and kNoRhyme become "" and "-" and use up no letter.
// The second argument, 3, fits the group numbers 0 to 2.
TEST(RhymeLettersTest, GroupsGetLettersInTheOrderOfTheirFirstLine) {
  EXPECT_EQ(RhymeLetters({2, kNoWords, 0, 2, 1, 0, kNoRhyme, 1}, 3),
            (std::vector<std::u16string>{u"A", u"", u"B", u"A", u"C", u"B", u"-", u"C"}));
}

TEST(SchemeTest, SyllablesPerLine) {
  const std::vector<VerseLine> lines = RhymeScheme(U16("Ik zie de zee\n\nd’r"), kDutch);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].syllables, 4);
  EXPECT_FALSE(lines[1].hasWords);
  EXPECT_TRUE(lines[2].hasWords);
  EXPECT_EQ(lines[2].syllables, 1);
  EXPECT_EQ(U16ToUtf8(lines[2].letter), "-");
}

// After Z the groups go on as AA, AB …
TEST(SchemeTest, MoreThanTwentySixGroups) {
  std::u16string text;
  // Three vowels times twelve consonants give 36 different sounds, enough to pass the 26 single
  // letters.
  for (char vowel : {'a', 'o', 'u'}) {
    // The list has t but no d: at the end of a word these rhyme, as dat and pad do in the pair
    // cases, and a merged group would shift the letters after it.
    for (char consonant : std::string("fgklmnprstxz")) {
      // The casts are required, since converting a char variable to char16_t inside braces is a
      // narrowing conversion.
      const std::u16string word = {u'd', char16_t(vowel), char16_t(consonant)};
      // Each word is written twice so that it has a partner; alone it would get "-" and use up no
      // letter.
      text += word + u"\n" + word + u"\n";
    }
  }
  const std::vector<VerseLine> lines = RhymeScheme(text, kDutch);
  EXPECT_EQ(U16ToUtf8(lines[50].letter), "Z");
  EXPECT_EQ(U16ToUtf8(lines[52].letter), "AA");
  EXPECT_EQ(U16ToUtf8(lines[71].letter), "AJ");
}

// Both \r\n and \n end a line, and the \r of such a pair is removed, but a \r without a following
// \n stays in the text, as in the last piece. A break at the very end still yields an empty last
// line, the same rule the stanza cases rely on. The expected values are string views, here over
// literals that outlive the comparison.
TEST(VerseTextLinesTest, SplitsAtLineBreaks) {
  EXPECT_EQ(VerseTextLines(u"a\r\nb\n\nc\r"),
            (std::vector<std::u16string_view>{u"a", u"b", u"", u"c\r"}));
  EXPECT_EQ(VerseTextLines(u"a\n"), (std::vector<std::u16string_view>{u"a", u""}));
}

}  // namespace
}  // namespace zizu
