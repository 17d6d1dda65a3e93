#pragma once

// The word lists and tables of the verse rules, in one place, so that a speaker can extend them.
// Everything is written in lower case, with its accents. The rules that read them are in
// verse.cpp.

#include <string_view>

namespace zizu::verse_tables {

// --- Metre --------------------------------------------------------------------------------------
//
// The weights of syllables for the metre (metre.cpp). A word of one syllable is strong, except
// the function words below: they are weak, but may take a beat. A function word of more
// syllables is weak on the syllable the rules would stress. Words are written in lower case with
// ' for the apostrophe (’ is looked up as '), in this order: articles and pronouns,
// prepositions, conjunctions, the short forms of auxiliary verbs.
inline constexpr std::u16string_view kDutchFunctionWords[] = {
    u"de",
    u"het",
    u"een",
    u"'t",
    u"'n",
    u"'k",
    u"ik",
    u"je",
    u"jij",
    u"ge",
    u"gij",
    u"hij",
    u"zij",
    u"ze",
    u"we",
    u"wij",
    u"u",
    u"jou",
    u"hem",
    u"'m",
    u"haar",
    u"ons",
    u"hun",
    u"hen",
    u"mij",
    u"me",
    u"mijn",
    u"m'n",
    u"zijn",
    u"z'n",
    u"jouw",
    u"uw",
    u"onze",
    u"men",
    u"er",
    u"die",
    u"dat",
    u"wat",
    u"wie",
    u"zich",
    u"in",
    u"op",
    u"aan",
    u"met",
    u"van",
    u"voor",
    u"naar",
    u"bij",
    u"uit",
    u"om",
    u"tot",
    u"door",
    u"na",
    u"te",
    u"langs",
    u"per",
    u"sinds",
    u"over",
    u"onder",
    u"tegen",
    u"zonder",
    u"en",
    u"of",
    u"maar",
    u"want",
    u"als",
    u"dan",
    u"toen",
    u"omdat",
    u"dus",
    u"noch",
    u"is",
    u"ben",
    u"bent",
    u"was",
    u"heb",
    u"hebt",
    u"heeft",
    u"had",
    u"zal",
    u"zult",
    u"kan",
    u"kun",
    u"wil",
    u"moet",
    u"mag",
    u"word",
    u"wordt",
    u"'s",
    // adverbs of a pronoun and a preposition, conjunctions of two syllables
    u"waarom",
    u"daarom",
    u"waarin",
    u"daarin",
    u"waarop",
    u"daarop",
    u"waarmee",
    u"daarmee",
    u"hierin",
    u"hierop",
    u"hiermee",
    u"vooruit",
    u"voorbij",
    u"zodat",
    u"totdat",
    u"doordat",
    u"voordat",
    u"nadat",
    u"opdat",
};
inline constexpr std::u16string_view kDialectFunctionWords[] = {
    u"de",   u"d'r",  u"'t",   u"'n",   u"'ne",  u"e",   u"ich",   u"doe",   u"hae",   u"ze",
    u"zie",  u"veer", u"geer", u"mich", u"dich", u"os",  u"ós",    u"uch",   u"min",   u"mien",
    u"dien", u"zien", u"eer",  u"die",  u"dat",  u"wat", u"wae",   u"get",   u"'m",    u"'s",
    u"'k",   u"er",   u"in",   u"op",   u"aan",  u"mit", u"van",   u"vaan",  u"veur",  u"nao",
    u"bie",  u"oet",  u"um",   u"tot",  u"door", u"te",  u"tösse", u"ónger", u"euver", u"en",
    u"of",   u"mer",  u"want", u"es",   u"as",   u"dan", u"wie",   u"is",    u"bin",   u"bis",
    u"waor", u"höb",  u"haet", u"had",  u"zal",  u"kin", u"kan",   u"wil",   u"moot",  u"meug",
};

// The last members of compounds and the stressed suffixes after which the word's main stress
// stands at its start ("ne·der·land", "amb·te·naar", "o·li·fant"): the member keeps a secondary
// stress. And the unstressed endings after which it does too, the ending unstressed
// ("waar·heid"). A member counts where a syllable begins with it and at most a plural or
// inflexion (-s, -e, -en, -er, -ers, -je, -jes) follows; not after a single open syllable
// ("ro·man") nor after a function word ("van·daag"). The writer's own stresses (klemtoon.txt)
// decide before these.
inline constexpr std::u16string_view kSecondaryMembers[] = {
    u"land",  u"naar",  u"fant", u"burg", u"berg",  u"dag",    u"dorp", u"stad", u"straat", u"weg",
    u"huis",  u"hoes",  u"werk", u"man",  u"vrouw", u"tijd",   u"lied", u"leed", u"feest",  u"kamp",
    u"boom",  u"veld",  u"bos",  u"baas", u"raad",  u"baar",   u"zaam", u"loos", u"jaar",   u"jaor",
    u"nacht", u"naach", u"kind", u"weer", u"wiek",  u"plaats", u"boog", u"ham",  u"vaar",   u"daag",
};
inline constexpr std::u16string_view kUnstressedEndings[] = {
    u"heid", u"schap", u"dom", u"sel", u"heed",
};

// --- Vowel groups ----------------------------------------------------------------------------
//
// Syllables are counted as vowel nuclei. A run of vowel letters is split into nuclei from the
// left: at each place the longest group of the language's table that the run holds there is one
// nucleus, and a vowel letter that begins no group is a nucleus of its own. So "aai" in "kraaien"
// is one nucleus, and "theater" has three, since "ea" is no group.
//
// The groups are written in lower case and their accents count: "èè" is not "ee". (Two equal
// vowel letters with an acute, grave or circumflex on either, "éé", "oô", "nééé", are one nucleus
// by rule, in both languages; they need no entry.) A letter with a diaeresis belongs to a group
// only where the group holds that very letter (the dialect's "äö", "ieë"); at the start of a
// nucleus it also stands for its plain letter, so "ëe" in "geëerd" is "ee".
//
// To teach the program a vowel group that spelling shows, add it to its language's list below,
// in lower case (longer groups always win over shorter ones, whatever their place in the list).
// The dialect uses the Dutch groups and its own. A few groups hold only where verse.cpp says so:
// "oi" not before e ("zo·iets"), "eau" not before "to"/"teu" ("ge·au·to·ma·ti·seerd"), "eu" not
// in a Dutch "-eum" ("mu·se·um"), a group ending in y not before a vowel ("ro·yaal"), and the
// dialect's "ieë"/"oeë" not where the ë is an ending (see kCentringApart below).
inline constexpr std::u16string_view kDutchGroups[] = {
    u"aai", u"ooi", u"oei", u"eeu", u"ieu", u"eau",                                     //
    u"aa",  u"ee",  u"oo",  u"uu",  u"ie",  u"oe",  u"eu", u"ui", u"ei", u"ij", u"ou",  //
    u"au",  u"ai",  u"oi",  u"ay",  u"ey",  u"oy",  u"uy",                              //
};
inline constexpr std::u16string_view kDialectGroups[] = {
    u"oa", u"ae", u"ao", u"äö", u"èè", u"óó", u"öö", u"ôô", u"êê", u"ieë", u"oeë",
};

// The dialect's centring diphthongs "ieë" and "oeë" are one beat ("kieës", "bloeëme"). At the end
// of a word (also before a final n), after another syllable, the ë is the plural ending of a word
// in -ie and a beat of its own ("kwes·tie·ë", "har·me·nie·ë"). Words that this rule gets wrong
// go in the lists below, whole: those with one beat, and those whose ë is an ending all the same
// (a comparative such as "blie·ër", a plural of a word of one syllable).
inline constexpr std::u16string_view kCentringOneBeat[] = {
    u"adieë",
};
inline constexpr std::u16string_view kCentringApart[] = {
    u"blieër",
};

// --- Splitting syllables ----------------------------------------------------------------------
//
// The consonants between two vowels go to the next syllable as far as they can begin a Dutch word
// (a single consonant always can). These are the clusters of two and more letters that can; add
// one to split before it.
inline constexpr std::u16string_view kOnsets[] = {
    u"bl",  u"br",   u"ch", u"chr", u"cl",  u"cr", u"dr",  u"dw", u"fl", u"fr",  u"gl",  u"gn",
    u"gr",  u"kl",   u"kn", u"kr",  u"kw",  u"ph", u"phr", u"pl", u"pr", u"qu",  u"sc",  u"sch",
    u"scr", u"schr", u"sj", u"sk",  u"skr", u"sl", u"sm",  u"sn", u"sp", u"spl", u"spr", u"squ",
    u"st",  u"str",  u"sw", u"th",  u"tj",  u"tr", u"tw",  u"vl", u"vr", u"wr",  u"zw",
};

// The first syllables that are prefixes: they never take the stress from the syllable after them
// in the rules of verse.cpp, and "be", "ge" and "te" keep no s ("be·staan", "ge·sprek").
inline constexpr std::u16string_view kPrefixes[] = {
    u"be", u"ge", u"ver", u"ont", u"her", u"er", u"te",
};

// --- Stress --------------------------------------------------------------------------------
//
// Words and endings whose stress the rules miss: the word (or the end of a longer word, so that
// compounds follow) and the syllable that takes the stress, counted from the end (1 the last, 2
// the one before it). A final s or 's after the word is allowed ("auto's", "hotels"). (A Dutch
// "-eum", "mu·se·um", is stressed on its e by rule.)
struct Stress {
  std::u16string_view text;
  int fromEnd;
};
inline constexpr Stress kStress[] = {
    // Stress on the first syllable, where the rules would take a later one.
    {u"avond", 2},
    {u"auto", 2},
    {u"kermis", 2},
    {u"iemand", 2},
    {u"niemand", 2},
    // Stress on an e that the schwa rule would skip.
    {u"kapel", 1},
    {u"hotel", 1},
    {u"model", 1},
    {u"succes", 1},
    {u"adres", 1},
    // A prefix with a stressed stem that looks like a schwa ending.
    {u"bestel", 1},
    {u"vertel", 1},
    {u"herstel", 1},
    {u"erken", 1},
    {u"herken", 1},
    {u"ontken", 1},
    {u"verken", 1},
    {u"gezel", 1},
    // Names and loanwords.
    {u"beijing", 1},
};

// A final -ie (also before a plural or genitive ë, ën or s) is stressed in words of three or more
// syllables (counted without that ending) and after an unstressed prefix ("genie"), unstressed in
// other words of two. The endings and words below decide before those rules; the longest ending
// that fits wins. `stressed` tells whether the -ie takes the stress.
struct IeStress {
  std::u16string_view text;
  bool stressed;
};
inline constexpr IeStress kIeEndings[] = {
    {u"tie", false},  {u"cratie", true}, {u"usie", false}, {u"isie", false},
    {u"osie", false}, {u"ssie", false},  {u"ncie", false},
};
inline constexpr IeStress kIeWords[] = {
    {u"magie", true}, {u"regie", true}, {u"kopie", true}, {u"bougie", true}, {u"familie", false},
};

// --- Sound ----------------------------------------------------------------------------------
//
// Dialect vowels spelled two ways for one sound: the first spelling is compared as the second.
// (Its accents keep the dialect's vowels apart otherwise: è is not e.)
struct SameSound {
  std::u16string_view spelling;
  std::u16string_view as;
};
inline constexpr SameSound kDialectSameSounds[] = {
    {u"ao", u"oa"},
};

}  // namespace zizu::verse_tables
