#pragma once

// The word lists and tables of the verse rules, in one place, so that a speaker can extend them.
// Everything is written in lower case, with its accents. The rules that read them are in
// verse.cpp.

#include <string_view>

namespace zizu::verse_tables {

// --- The rhyme family: onsets, near rhymes, weak last words, function words ------------------
//
// The consonants that begin the stressed syllable (its onset) are compared as they sound: each
// spelling below, where the onset holds it, is read as its second text, the longest first. (A c
// that ends the onset before an e, i or y is read as s: "cent", "cirkel".) "Rijk rijm" and
// "Medeklinkerrijm" compare the whole onset so read, "Beginrijm" its first sound.
struct OnsetSound {
  std::u16string_view spelling;
  std::u16string_view as;
};
inline constexpr OnsetSound kOnsetSounds[] = {
    {u"ph", u"f"}, {u"th", u"t"}, {u"qu", u"kw"}, {u"ch", u"g"}, {u"ck", u"k"}, {u"c", u"k"},
};
// The first sounds of an onset (as read by kOnsetSounds) that are written with more than one
// letter: "sjtraot" alliterates with "sjtern", not with "sterk".
inline constexpr std::u16string_view kOnsetFirstSounds[] = {
    u"sj",
};

// "Bijna-rijm": the steps by which a rhyme key (see RhymeKey in verse.h: vowels with their
// length as "a:", consonants folded) may differ from another and still be heard as almost a
// rhyme. Each step goes both ways: `from` becomes `to` and `to` becomes `from`. Where it applies:
// the stressed vowel (the key's first vowel, with its length), the last sound of the key, or any
// consonant of the key. `rank` orders the near rhymes, 1 the closest; a word reached by several
// steps takes the closest. An empty `from` or `to` adds or drops a sound at the end.
enum class NearPlace { StressedVowel, End, Consonant };
struct NearStep {
  std::u16string_view from;
  std::u16string_view to;
  NearPlace place;
  int rank;
};
inline constexpr NearStep kNearSteps[] = {
    // Vowel length: "nach" - "laach", "kat" - "kaat".
    {u"a", u"a:", NearPlace::StressedVowel, 1},
    {u"e", u"e:", NearPlace::StressedVowel, 1},
    {u"o", u"o:", NearPlace::StressedVowel, 1},
    {u"u", u"u:", NearPlace::StressedVowel, 1},
    {u"i", u"ie", NearPlace::StressedVowel, 1},
    {u"\u00E8", u"\u00E8:", NearPlace::StressedVowel, 1},  // è
    {u"\u00F3", u"\u00F3:", NearPlace::StressedVowel, 1},  // ó
    {u"\u00F6", u"\u00F6:", NearPlace::StressedVowel, 1},  // ö
    {u"\u00F4", u"\u00F4:", NearPlace::StressedVowel, 1},  // ô
    {u"\u00EA", u"\u00EA:", NearPlace::StressedVowel, 1},  // ê
    // Neighbouring vowels of the dialect: "trök" - "geluk".
    {u"\u00F6", u"u", NearPlace::StressedVowel, 2},
    {u"\u00F6:", u"u:", NearPlace::StressedVowel, 2},
    {u"\u00E8", u"e", NearPlace::StressedVowel, 2},
    {u"\u00E8:", u"e:", NearPlace::StressedVowel, 2},
    {u"\u00F3", u"o", NearPlace::StressedVowel, 2},
    {u"\u00F3:", u"o:", NearPlace::StressedVowel, 2},
    // A final consonant added or dropped: "zand" - "zan".
    {u"t", u"", NearPlace::End, 3},
    {u"s", u"", NearPlace::End, 3},
    {u"k", u"", NearPlace::End, 3},
    {u"p", u"", NearPlace::End, 3},
    {u"n", u"", NearPlace::End, 3},
    // Voiced and voiceless inside the rhyme part: "leven" - "lefen", "reizen" - "reisen".
    {u"v", u"f", NearPlace::Consonant, 4},
    {u"z", u"s", NearPlace::Consonant, 4},
    {u"d", u"t", NearPlace::Consonant, 4},
    {u"b", u"p", NearPlace::Consonant, 4},
    {u"g", u"ch", NearPlace::Consonant, 4},
    // m, n and ng at the end: "raam" - "traan", "zon" - "zong".
    {u"m", u"n", NearPlace::End, 5},
    {u"m", u"ng", NearPlace::End, 5},
    {u"n", u"ng", NearPlace::End, 5},
};

// Reduced, unstressed words that a line may end in: a line's rhyme then runs from the stressed
// syllable of the word before across the word end ("ik zag het" rhymes with "ik lag het", not
// with every line in "het"). Only reduced forms: a full pronoun or a preposition keeps its own
// rhyme ("jou", "vrouw"). A word without a vowel ("'t", "'m", "'n") always leans on the word
// before it and needs no entry. Compared in lower case, with ’ as '.
inline constexpr std::u16string_view kWeakEndWords[] = {
    u"het", u"ze", u"me", u"je", u"we", u"de", u"er", u"d'r", u"'ne", u"'re", u"se",
};

// Function words, for the internal rhyme and alliteration: they are never marked. (A list of the
// rhyme family's own, for each language, compared in lower case.)
inline constexpr std::u16string_view kInternalRhymeFunctionWordsDutch[] = {
    u"de",     u"het",   u"een",    u"en",    u"of",   u"maar",  u"dat",   u"die",  u"dit",
    u"deze",   u"in",    u"op",     u"aan",   u"met",  u"van",   u"voor",  u"naar", u"om",
    u"uit",    u"bij",   u"tot",    u"te",    u"door", u"als",   u"dan",   u"ik",   u"jij",
    u"je",     u"hij",   u"zij",    u"ze",    u"wij",  u"we",    u"u",     u"mij",  u"me",
    u"hem",    u"haar",  u"ons",    u"is",    u"was",  u"er",    u"niet",  u"zo",   u"ook",
    u"wel",    u"nog",   u"al",     u"wat",   u"wie",  u"waar",  u"hoe",   u"nu",   u"toen",
    u"ben",    u"bent",  u"zijn",   u"heb",   u"hebt", u"heeft", u"mijn",  u"jouw", u"uw",
    u"hun",    u"zich",  u"wordt",  u"word",  u"kan",  u"zal",   u"'t",    u"over", u"onder",
    u"tussen", u"naast", u"zonder", u"tegen", u"na",   u"sinds", u"langs", u"want", u"omdat",
    u"dus",    u"hier",  u"daar",   u"zou",   u"moet", u"wil",   u"mag",   u"geen", u"iets",
    u"niets",  u"alle",
};
inline constexpr std::u16string_view kInternalRhymeFunctionWordsDialect[] = {
    u"de",   u"d'n",  u"'n",  u"'ne",  u"'t",   u"e",    u"en",   u"of",    u"mer",    u"dat",
    u"die",  u"in",   u"op",  u"aan",  u"mit",  u"van",  u"veur", u"nao",   u"om",     u"oet",
    u"bie",  u"tot",  u"te",  u"es",   u"den",  u"ich",  u"doe",  u"hae",   u"zie",    u"ze",
    u"veer", u"geer", u"uch", u"mich", u"me",   u"häöm", u"is",   u"waor",  u"d'r",    u"neet",
    u"zoe",  u"ouch", u"wel", u"nog",  u"al",   u"get",  u"wat",  u"wie",   u"bin",    u"zien",
    u"mien", u"dien", u"hie", u"dao",  u"kin",  u"zal",  u"se",   u"euver", u"oonder", u"tösse",
    u"tege", u"want", u"dus", u"zou",  u"moot", u"wil",  u"maag", u"gein",  u"get",    u"niks",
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
