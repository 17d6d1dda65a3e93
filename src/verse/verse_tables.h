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

// --- Metre --------------------------------------------------------------------------------------
//
// The weights of syllables for the metre (metre.cpp). A word of one syllable is strong, except
// the function words below: they are weak, but may take a beat. A function word of more
// syllables is weak on the syllable the rules would stress. Words are written in lower case with
// ' for the apostrophe (’ is looked up as '), in this order: articles and pronouns,
// prepositions, conjunctions, the short forms of auxiliary verbs. The same words are the ones
// that internal rhyme and alliteration leave out (internal_rhyme.h): every other word with a
// vowel is a content word there, adverbs such as "niet", "ook" and "hier" too.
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
    // a demonstrative, a negative article, a preposition and an auxiliary more
    u"dit",
    u"geen",
    u"naast",
    u"zou",
};
inline constexpr std::u16string_view kDialectFunctionWords[] = {
    u"de",   u"d'r",  u"'t",   u"'n",   u"'ne",  u"e",    u"ich",   u"doe",   u"hae",   u"ze",
    u"zie",  u"veer", u"geer", u"mich", u"dich", u"os",   u"ós",    u"uch",   u"min",   u"mien",
    u"dien", u"zien", u"eer",  u"die",  u"dat",  u"wat",  u"wae",   u"get",   u"'m",    u"'s",
    u"'k",   u"er",   u"in",   u"op",   u"aan",  u"mit",  u"van",   u"vaan",  u"veur",  u"nao",
    u"bie",  u"oet",  u"um",   u"tot",  u"door", u"te",   u"tösse", u"ónger", u"euver", u"en",
    u"of",   u"mer",  u"want", u"es",   u"as",   u"dan",  u"wie",   u"is",    u"bin",   u"bis",
    u"waor", u"höb",  u"haet", u"had",  u"zal",  u"kin",  u"kan",   u"wil",   u"moot",  u"meug",
    u"d'n",  u"den",  u"me",   u"häöm", u"se",   u"gein", u"om",    u"dus",   u"zou",   u"maag",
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
// The groups are written in lower case and their accents count: "èè" is not "ee". A circumflex
// marks a contraction: a letter with it also stands for its plain letter in a group ("oê" in
// "ploêg" and "hoên" is one nucleus; in Dutch it sounds as "oe", in the dialect as itself). (Two
// equal vowel letters with an acute, grave or circumflex on either, "éé", "oô", "nééé", are one
// nucleus by rule, in both languages; they need no entry.) A letter with a diaeresis belongs to a
// group only where the group holds that very letter (the dialect's "äö", "ieë"); at the start of a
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
    u"oa", u"ae", u"ao", u"äö", u"èè", u"óó", u"öö", u"ôô", u"êê", u"ieë", u"oeë", u"ieê",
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

// Clitics without a vowel letter that are spoken as a syllable of their own, unstressed: "d'r" as
// "der", "'n" as "ən". Written with ' (’ stands for it). Others, such as 't, 'k and 's, are
// spoken with their neighbour and count nothing; a clitic written with a vowel ("'ne") counts as
// written. Add one that a singer gives a beat of its own.
inline constexpr std::u16string_view kSpokenClitics[] = {
    u"'n", u"d'r", u"m'n", u"z'n", u"'m", u"'r", u"'ns",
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
// in the rules of verse.cpp, and "be", "ge" and "te" keep no s ("be·staan", "ge·sprek"). Add
// another unstressed first syllable in lower case.
inline constexpr std::u16string_view kPrefixes[] = {
    u"be", u"ge", u"ver", u"ont", u"her", u"er", u"te",
};

// --- Stress --------------------------------------------------------------------------------
//
// Words and endings whose stress the rules miss: the word (or the end of a longer word, so that
// compounds follow) and the syllable that takes the stress, counted from the end (1 the last, 2
// the one before it). A final s or 's after the word is allowed ("auto's", "hotels"). (A Dutch
// "-eum", "mu·se·um", is stressed on its e by rule.) The table comes before every other stress
// rule: to mend a word, add it in lower case with its stressed syllable; a plural in -en needs a
// row of its own. `zizu lettergrepen --uitleg WORD` names the rule that decides now.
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
    {u"leeuwerik", 3},
    {u"wierook", 2},
    {u"havik", 2},
    {u"perzik", 2},
    {u"monnik", 2},
    {u"kievit", 2},
    {u"bisschop", 2},
    {u"zwaluw", 2},
    {u"olifant", 3},
    {u"horizon", 3},
    {u"arbeid", 2},
    {u"kerstmis", 2},
    {u"ooievaar", 3},
    // Loans with an unstressed last syllable in -us, -um, -os, -as, -on, -or, -ix, -ex (most
    // such words are stressed on the end by rule and stay so: "sa·lon", "ter·ras", "kom·pas").
    {u"lotus", 2},
    {u"album", 2},
    {u"fiscus", 2},
    {u"virus", 2},
    {u"status", 2},
    {u"campus", 2},
    {u"bonus", 2},
    {u"focus", 2},
    {u"krokus", 2},
    {u"circus", 2},
    {u"cactus", 2},
    {u"corpus", 2},
    {u"sinus", 2},
    {u"globus", 2},
    {u"jezus", 2},
    {u"datum", 2},
    {u"forum", 2},
    {u"visum", 2},
    {u"quorum", 2},
    {u"minimum", 3},
    {u"maximum", 3},
    {u"optimum", 3},
    {u"chaos", 2},
    {u"kosmos", 2},
    {u"pathos", 2},
    {u"atlas", 2},
    {u"judas", 2},
    {u"thomas", 2},
    {u"lexicon", 3},
    {u"canon", 2},
    {u"motor", 2},
    {u"doctor", 2},
    {u"actor", 2},
    {u"tractor", 2},
    {u"sector", 2},
    {u"rector", 2},
    {u"vector", 2},
    {u"mentor", 2},
    {u"junior", 2},
    {u"senior", 2},
    {u"horror", 2},
    {u"humor", 2},
    {u"index", 2},
    {u"codex", 2},
    {u"latex", 2},
    {u"phoenix", 2},
    {u"matrix", 2},
    // Stress on an e that the schwa rule would skip.
    {u"kapel", 1},
    {u"hotel", 1},
    {u"model", 1},
    {u"succes", 1},
    {u"adres", 1},
    {u"prinses", 1},
    {u"barones", 1},
    {u"proces", 1},
    {u"congres", 1},
    {u"motel", 1},
    {u"pastel", 1},
    {u"karamel", 1},
    {u"carrousel", 1},
    {u"rebel", 1},
    {u"flanel", 1},
    {u"citadel", 1},
    {u"bagatel", 1},
    {u"kartel", 1},
    {u"concert", 1},
    {u"dessert", 1},
    {u"expert", 1},
    {u"alert", 1},
    // Two schwas at the end, which the spelling does not tell from a stressed open e
    // ("stu·de·ren", "pa·ne·len"): the plurals in -eren, and verbs in -elen, -enen and -emen.
    {u"kinderen", 3},
    {u"liederen", 3},
    {u"eieren", 3},
    {u"bladeren", 3},
    {u"volkeren", 3},
    {u"goederen", 3},
    {u"kalveren", 3},
    {u"lammeren", 3},
    {u"runderen", 3},
    {u"raderen", 3},
    {u"wandelen", 3},
    {u"handelen", 3},
    {u"twijfelen", 3},
    {u"regelen", 3},
    {u"hengelen", 3},
    {u"tekenen", 3},
    {u"rekenen", 3},
    {u"openen", 3},
    {u"ademen", 3},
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
    // Loans stressed on their final single a, o, i or y, against the rule that takes the stress
    // to the syllable before it; and loans in -ika, -io that take it one further back.
    {u"chocola", 1},
    {u"hallo", 1},
    {u"hoera", 1},
    {u"hierna", 1},
    {u"daarna", 1},
    {u"waarna", 1},
    {u"erna", 1},
    {u"alzo", 1},
    {u"evenzo", 1},
    {u"ika", 3},
    {u"ica", 3},
    {u"radio", 3},
    {u"studio", 3},
    {u"patio", 3},
    {u"scenario", 3},
    {u"portfolio", 3},
    {u"canada", 3},
    {u"panama", 3},
    {u"alibi", 3},
};

// Place names stressed on their first part, whole and in lower case, in both languages: most end
// in a part such as -loo, -um, -rade, -beek, -broek, -berg, -veld, -hoven, -bosch, -heide or
// -daal that the rules would stress ("Els·loo", "Hol·tum", "Kerk·ra·de"). The first syllable
// takes the stress. The list holds those of the place list of the sample data (plaatsnamen.csv,
// its Dutch and dialect names) and a few other Dutch ones; a name is never taken for one because
// it is capitalised. Add a name in lower case to stress it on its first syllable.
inline constexpr std::u16string_view kFirstPartNames[] = {
    u"elsloo",      u"holtum",       u"holtem",       u"oostrum",      u"wanssum",
    u"ottersum",    u"brunssum",     u"brunssem",     u"sevenum",      u"kerkrade",
    u"kirchroa",    u"amstenrade",   u"amstenrao",    u"lutterade",    u"haanrade",
    u"noorbeek",    u"spaubeek",     u"oirsbeek",     u"merkelbeek",   u"hoensbroek",
    u"hoesbrook",   u"broekhem",     u"valkenburg",   u"valkeberg",    u"hulsberg",
    u"hölsberg",    u"schaesberg",   u"schinveld",    u"sjinveld",     u"simpelveld",
    u"zumpelveld",  u"belfeld",      u"ophoven",      u"ophove",       u"eygelshoven",
    u"herkenbosch", u"herkebos",     u"koningsbosch", u"bleijerheide", u"voerendaal",
    u"landgraaf",   u"broekzittert", u"broeksittard", u"dokkum",       u"makkum",
    u"bedum",       u"loppersum",    u"waterloo",
};

// Limburg names written with "ae" for the long a ("Hae·len" as "Haa·len"): in Dutch "ae" is one
// nucleus only in these words (the dialect always reads it so). Whole words in lower case; add a
// name to read its "ae" as "aa".
inline constexpr std::u16string_view kAeNames[] = {
    u"haelen", u"baexem", u"schaesberg", u"vaesrade", u"graetheide", u"maessen",
};

// A final -ie (also before a plural or genitive ë, ën or s) is stressed in words of three or more
// syllables (counted without that ending) and after an unstressed prefix ("genie"), unstressed in
// other words of two. The endings and words below decide before those rules; the longest ending
// that fits wins, and a word decides before any ending, also at the end of a compound.
// `stressed` tells whether the -ie takes the stress. To mend a word the rules get wrong, add it
// (or an ending that a whole family of words shares) in lower case with its stress.
struct IeStress {
  std::u16string_view text;
  bool stressed;
};
inline constexpr IeStress kIeEndings[] = {
    {u"tie", false},
    {u"cratie", true},
    {u"usie", false},
    {u"isie", false},
    {u"osie", false},
    {u"ssie", false},
    {u"ncie", false},
    // Learned endings, stressed on the -ie whatever the word's length.
    {u"logie", true},
    {u"nomie", true},
    {u"sofie", true},
    {u"grafie", true},
    {u"fonie", true},
    {u"archie", true},
    {u"pathie", true},
    {u"therapie", true},
    {u"metrie", true},
    {u"scopie", true},
    {u"tomie", true},
    {u"gamie", true},
    {u"pedie", true},
    // Words of three syllables stressed in the middle.
    {u"edie", false},
    {u"aterie", false},
    {u"cterie", false},
    {u"rterie", false},
    {u"storie", false},
    {u"morie", false},
    {u"ctorie", false},
    {u"rsie", false},
};
inline constexpr IeStress kIeWords[] = {
    {u"magie", true},
    {u"regie", true},
    {u"kopie", true},
    {u"bougie", true},
    {u"chemie", true},
    {u"partie", true},
    {u"manie", true},
    {u"fobie", true},
    {u"orgie", true},
    {u"prairie", true},
    {u"familie", false},
    {u"religie", false},
    // Words of two syllables unstressed on the -ie, also at the end of a compound
    // ("aan·vals·li·nie", "mi·ni·se·rie").
    {u"linie", false},
    {u"serie", false},
    {u"lelie", false},
    {u"premie", false},
    {u"studie", false},
    {u"ruzie", false},
    {u"koffie", false},
    {u"glorie", false},
};

// Suffixes that are words of their own: -heid, -schap, -dom, -sel and a compound's -man never take
// the stress from a stressed syllable before them ("ge·le·gen·heid", "buur·man"), and neither do
// their plurals. A word that ends in one of them is matched from the start of that syllable; add an
// ending here (with its plural) to make it unstressed after another syllable. (-man stays
// stressed after a single open vowel letter: "ro·man".)
inline constexpr std::u16string_view kUnstressedSuffixes[] = {
    u"heid",
    u"heden",
    u"schap",
    u"schappen",
    u"dom",
    u"dommen",
    u"sel",
    u"sels",
    u"man",
    u"mannen",
    // Compounds of these are stressed on their first part as well ("Ne·der·land", "zon·dag").
    u"land",
    u"landen",
    u"dag",
    u"dagen",
};

// The diminutive endings: before them the stress stays on the stem, also over the stem's own
// schwa ("täö·fel·ke", "ta·fel·tje"), and the stress table is asked for the stem ("ho·tel·tje").
// Longer endings first; add one in lower case.
inline constexpr std::u16string_view kDiminutives[] = {
    u"tjes", u"sjes", u"tje", u"sje", u"jes", u"kes", u"je", u"ke",
};

// --- Sound ----------------------------------------------------------------------------------
//
// A t or s followed by an i and another vowel, where the i is no syllable of its own but part of
// the sound (t)sj ("na·tio·naal", "pen·sioen", "pa·tiënt"): the letters from the t or s on. Not
// at the start of a word ("ti·a·ra"). Add a row, from the t or s, to glide another such i.
inline constexpr std::u16string_view kGlides[] = {
    u"tion", u"sion", u"sioe", u"tioe", u"tiaal", u"tiat", u"tiën", u"tiël",
};
//
// Dialect vowels spelled two ways for one sound: the first spelling is compared as the second.
// (Its accents keep the dialect's vowels apart otherwise: è is not e.) Add a pair in lower case.
struct SameSound {
  std::u16string_view spelling;
  std::u16string_view as;
};
inline constexpr SameSound kDialectSameSounds[] = {
    {u"ao", u"oa"},
};

// Loanwords that Dutch says otherwise than it spells them: the French -et as -è, -er and -ier as
// -ee and -jee, and English words with their Dutch sound. The spelling (lower case) and how a
// Dutch reader would write what is said; syllables, stress and rhyme follow the second, also at
// the end of a compound ("cupcake") and before a plural s or 's. The second must have one
// syllable or as many as the first. Words that stay Dutch are left out: "kabinet", "trompet" and
// "portier" (the door-keeper) sound as spelled. Add a row to hear another loan as said.
struct SpokenAs {
  std::u16string_view spelling;
  std::u16string_view as;
};
inline constexpr SpokenAs kSpokenAs[] = {
    // French -et as -è (written here as the long ee it rhymes with).
    {u"chalet", u"sjalee"},
    {u"ballet", u"balee"},
    {u"buffet", u"buffee"},
    {u"cabaret", u"kabaree"},
    {u"bouquet", u"boekee"},
    {u"filet", u"filee"},
    {u"toupet", u"toepee"},
    {u"cachet", u"kasjee"},
    {u"gourmet", u"goermee"},
    {u"croquet", u"krokee"},
    {u"bidet", u"bidee"},
    {u"sorbet", u"sorbee"},
    // French -er and -ier as -ee and -jee.
    {u"souper", u"soepee"},
    {u"diner", u"dinee"},
    {u"atelier", u"ateljee"},
    {u"metier", u"meetjee"},
    {u"dossier", u"dossjee"},
    {u"premier", u"premjee"},
    {u"croupier", u"kroepjee"},
    {u"sommelier", u"sommeljee"},
    {u"foyer", u"fwajee"},
    {u"cahier", u"kajee"},
    {u"collier", u"koljee"},
    // English loans.
    {u"cake", u"keek"},
    {u"game", u"geem"},
    {u"site", u"sajt"},
    {u"score", u"skoor"},
    {u"crew", u"kroe"},
    {u"jeans", u"djiens"},
    {u"juice", u"djoes"},
    {u"team", u"tiem"},
    {u"coach", u"kootsj"},
    {u"deal", u"diel"},
    {u"mail", u"meel"},
    {u"skate", u"skeet"},
    {u"race", u"rees"},
    {u"bike", u"bajk"},
    {u"steak", u"steek"},
    {u"break", u"breek"},
    {u"shake", u"sjeek"},
    {u"home", u"hoom"},
    {u"phone", u"foon"},
    {u"cool", u"koel"},
    {u"food", u"foed"},
    {u"tweet", u"twiet"},
    {u"screen", u"skrien"},
    {u"meeting", u"mieting"},
    {u"dream", u"driem"},
    {u"queen", u"kwien"},
    {u"soap", u"soop"},
    {u"goal", u"gool"},
    {u"toast", u"toost"},
    {u"show", u"sjoo"},
    {u"blues", u"bloes"},
    {u"news", u"njoes"},
};

}  // namespace zizu::verse_tables
