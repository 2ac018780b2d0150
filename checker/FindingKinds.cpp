// Every kind of checker finding: its name, its severity, and its line of the help.
#include "FindingKinds.h"

#include "SetFolderNames.h"

#include "crossword/PuzzleSet.h"

#include <algorithm>
#include <array>

namespace krossword {

namespace {

using K = FindingKind;
// The severity in a row decides which of the two lists in the help shows the kind, and kindInfo
// hands it to the findings that bring no severity of their own.
constexpr Severity E = Severity::Error;
constexpr Severity W = Severity::Warning;

// The order of the rows is the order of the bullets in the help, because kindsText filters this
// table by severity and keeps the rest in sequence. A new kind needs a row here and a larger size.
// With the size raised but no row added, the last element would be zero-filled and pass for a
// second NoSetsFolder, the enumeration's first value, with an empty name.
constexpr std::array<KindInfo, 40> Kinds{{
    {K::NoSetsFolder, "NoSetsFolder", E},
    {K::NotASetFolder, "NotASetFolder", E},
    {K::NoSuchFolder, "NoSuchFolder", E},
    {K::FolderIsAFile, "FolderIsAFile", E},
    {K::MissingFile, "MissingFile", E},
    {K::NotAFile, "NotAFile", E},
    {K::UnreadableFile, "UnreadableFile", E},
    {K::LockedFile, "LockedFile", E},
    {K::TooLargeFile, "TooLargeFile", E},
    {K::ByteOrderMark, "ByteOrderMark", E},
    {K::Utf8, "Utf8", E},
    {K::MissingLines, "MissingLines", E},
    {K::ShortAnswer, "ShortAnswer", E},
    {K::ShortMask, "ShortMask", E},
    {K::BadMaskCharacter, "BadMaskCharacter", E},
    {K::OpenColumn0, "OpenColumn0", E},
    {K::OpenHash, "OpenHash", E},
    {K::UntypeableAnswer, "UntypeableAnswer", E},
    {K::OffKeyboard, "OffKeyboard", E},
    {K::LongAnswer, "LongAnswer", W},
    {K::LongMask, "LongMask", W},
    {K::ExtraLines, "ExtraLines", W},
    {K::SayingMissingLines, "SayingMissingLines", W},
    {K::ClueUnderPicture, "ClueUnderPicture", W},
    {K::ClueOffWindow, "ClueOffWindow", W},
    {K::SayingOffWindow, "SayingOffWindow", W},
    {K::EmptySaying, "EmptySaying", W},
    {K::NoOpenCell, "NoOpenCell", W},
    {K::CapitalAnswer, "CapitalAnswer", W},
    {K::WordWithoutClue, "WordWithoutClue", W},
    {K::ClueWithoutWord, "ClueWithoutWord", W},
    {K::ClueWithoutNumber, "ClueWithoutNumber", W},
    {K::ClueWithOtherNumber, "ClueWithOtherNumber", W},
    {K::RepeatedWord, "RepeatedWord", W},
    {K::AnswerInOwnClue, "AnswerInOwnClue", W},
    {K::AnswerInOtherClue, "AnswerInOtherClue", W},
    {K::CapsLockWord, "CapsLockWord", W},
    {K::CyrillicLetter, "CyrillicLetter", W},
    {K::CyrillicCodePage, "CyrillicCodePage", W},
    {K::BadDescription, "BadDescription", W},
}};

} // namespace

// The span views a constant with static storage, so a caller may keep it for the whole run.
std::span<const KindInfo> findingKinds() { return Kinds; }

// The reference points into the table and stays valid for the whole run. SetChecker takes
// severities from here instead of repeating them beside its messages.
const KindInfo& kindInfo(FindingKind kind)
{
    // The result is dereferenced without a comparison with end(), so the rule is that every
    // enumerator has a row in the table.
    return *std::find_if(Kinds.begin(), Kinds.end(), [kind](const KindInfo& info) { return info.kind == kind; });
}

// A format kind maps to the checker kind of the same name, except that missing lines split by
// file: a crossword's are listed as an error, the saying's as a warning. SetChecker reports these
// findings with the severity the format finding carries, not the table's, so the two have to agree
// for the help to describe the output.
FindingKind kindOfFormat(const FormatFinding& found)
{
    // There is no default branch, so a compiler that checks switches over enumerations can point
    // at a format kind left out here.
    switch (found.kind) {
    case FormatKind::MissingLines: return found.stage == SayingStage ? K::SayingMissingLines : K::MissingLines;
    case FormatKind::ExtraLines: return K::ExtraLines;
    case FormatKind::ByteOrderMark: return K::ByteOrderMark;
    case FormatKind::Utf8: return K::Utf8;
    case FormatKind::ShortAnswer: return K::ShortAnswer;
    case FormatKind::LongAnswer: return K::LongAnswer;
    case FormatKind::ShortMask: return K::ShortMask;
    case FormatKind::LongMask: return K::LongMask;
    case FormatKind::OpenColumn0: return K::OpenColumn0;
    case FormatKind::BadMaskCharacter: return K::BadMaskCharacter;
    case FormatKind::UntypeableAnswer: return K::UntypeableAnswer;
    case FormatKind::OffKeyboard: return K::OffKeyboard;
    case FormatKind::OpenHash: return K::OpenHash;
    case FormatKind::CapitalAnswer: return K::CapitalAnswer;
    // Leaves the switch so that the return below ends the function on every path.
    case FormatKind::NoOpenCell: break;
    }
    return K::NoOpenCell;
}

// The caller, kindsText, adds the bullet and a closing semicolon or full stop, so these texts end
// without one. Their spacing does not reach the screen: the words are split at white space and
// wrapped again at 80 characters.
std::string kindHelp(FindingKind kind)
{
    switch (kind) {
    case K::NoSetsFolder: return "papka berilmagan, joriy papkada esa savollar papkasi yo'q";
    // The folder shape and the description's file name come from the same sources folderProblem
    // uses for its message, so the help and the finding name the same ones.
    case K::NotASetFolder:
        return "papka " + setFolderPattern() + " emas, ichida " + std::string(AboutFileName)
            + " bo'lgan nomli to'plam ham emas";
    case K::NoSuchFolder: return "bunday papka yo'q";
    case K::FolderIsAFile: return "papka o'rnida fayl";
    case K::MissingFile: return "fayl yo'q (o'yin bu sinf tanlanganda xato beradi)";
    case K::NotAFile: return "fayl o'rnida papka yoki boshqa narsa";
    case K::UnreadableFile: return "faylni o'qib bo'lmaydi (o'qishga ruxsat yo'q bo'lsa kerak)";
    case K::LockedFile: return "faylni boshqa dastur band qilgan (Windowsda)";
    // This is whole-number division: a limit of two and a half megabytes would be shown as 2.
    case K::TooLargeFile:
        return "fayl juda katta (" + std::to_string(MaxSetFileBytes / (1024 * 1024)) + " MB dan ortiq)";
    case K::ByteOrderMark: return "fayl boshida BOM (1-qator 3 belgi o'ngga suriladi)";
    // The closing words about unchecked lines rest on SetChecker: checkFileText returns false for
    // text that is not single bytes, and checkStage and checkSaying stop there.
    case K::Utf8:
        return "fayl UTF-8 kodlashda saqlangan (o'yin har bir o', g' kabi harfni g'alati belgilar qilib "
               "ko'rsatadi); BOM yoki UTF-8 li faylning qatorlari alohida tekshirilmaydi: avval uni Windows-1252 "
               "(ANSI) kodlashda saqlang";
    // The line counts are written out in these texts, while formatMessage takes them from
    // StageLineCount and SayingLineCount; a change of the format has to reach both.
    case K::MissingLines: return "krossvord faylida 21 tadan kam qator";
    case K::ShortAnswer: return "javob qatori 10 belgidan qisqa";
    case K::ShortMask: return "niqob qatori 10 belgidan qisqa";
    case K::BadMaskCharacter: return "niqobda '0' va '1' dan boshqa belgi";
    case K::OpenColumn0: return "birinchi ustunda javobi probel bo'lmagan ochiq katak (u yerga kursor bormaydi)";
    case K::OpenHash: return "ochiq katak javobi '#' (qator noto'g'ri sanalgan)";
    case K::UntypeableAnswer: return "ochiq katak javobi o'quvchi yoza olmaydigan boshqaruv belgisi";
    case K::OffKeyboard:
        return "ochiq katak javobi klaviaturada yo'q belgi (egri qo'shtirnoq 0x91, 0x92, uzun tire va h.k.)";
    case K::LongAnswer: return "javob qatorida 10 dan ortiq belgi";
    case K::LongMask: return "niqob qatorida 10 dan ortiq belgi";
    case K::ExtraLines: return "21-qatordan (hikmat.txt da 3-qatordan) keyingi bo'sh bo'lmagan qatorlar";
    case K::SayingMissingLines: return "hikmat.txt da 3 tadan kam qator";
    // The clue numbers here and in the next case follow from the layout: the picture spans y 208
    // to 289, the first four labels start at 200, 224, 248 and 272, and the fifth at 296, below
    // it. Moving Image4 or ClueLabels means rewording both.
    case K::ClueUnderPicture:
        return "1-4-savollar o'ngdagi so'roq belgisi rasmi ostiga kiradi (nechta belgini qisqartirish kerakligi "
               "aytiladi)";
    case K::ClueOffWindow: return "5-7-savollar oyna chetidan chiqadi (nechta belgini qisqartirish kerakligi aytiladi)";
    case K::SayingOffWindow: return "hikmat qatori oyna chetidan chiqadi (nechta belgini qisqartirish kerakligi aytiladi)";
    case K::EmptySaying: return "hikmat bo'sh: krossvordlar yechilganda o'quvchiga hech narsa ochilmaydi";
    case K::NoOpenCell: return "krossvordda ochiq katak yo'q";
    case K::CapitalAnswer: return "ochiq katak javobi bosh harf (o'quvchi Shift bosishi kerak)";
    case K::WordWithoutClue: return "qatorda so'z bor, savoli yo'q (o'quvchi nimani yozishini bilmaydi)";
    case K::ClueWithoutWord: return "qatorda savol bor, so'zi yo'q";
    case K::ClueWithoutNumber:
        return "savol o'z raqami bilan (\"3.\" kabi) boshlanmaydi: o'quvchi savol qaysi qatorniki ekanini bilmaydi";
    case K::ClueWithOtherNumber: return "savol boshqa qatorning raqami bilan boshlanadi";
    case K::RepeatedWord: return "bitta so'z to'plamda ikki marta so'ralgan (bir yoki ikki krossvordda)";
    case K::AnswerInOwnClue: return "javob o'z savolida turibdi";
    // The colon that ends this text is needed: kindsText prints the allowed terms directly after
    // this kind, and the colon is what keeps it from putting a semicolon before them.
    case K::AnswerInOtherClue:
        return "javob shu krossvordning boshqa savolida turibdi: yetti savol ekranda birga ko'rinadi, o'quvchi "
               "javobni savoldan o'qib oladi. So'z qo'shimcha bilan ham topiladi (\"Yerning\" da \"Yer\"), oddiy "
               "so'z boshqa so'z ichida ham (\"birhad\" da \"had\"), nom esa faqat so'z boshida (\"baland\" da "
               "\"And\" emas), ikki katakli so'z faqat alohida so'z bo'lib (\"oyna\" da \"oy\" emas). Ruxsat "
               "etilgan atamalar (ularsiz savol yozib bo'lmaydi):";
    case K::CapsLockWord:
        return "so'z butunlay bosh harflarda (Caps Lock yoqilib qolgan): bosh harfli katak doim beriladi, "
               "o'quvchiga yozadigan katak qolmaydi";
    case K::CyrillicLetter:
        return "UTF-8 faylda kirill harfi (а, е, о, р, с, у, х kabi lotin harfiga o'xshaganlari ham); qaysi lotin "
               "harfini yozish kerakligi aytiladi";
    case K::CyrillicCodePage:
        return "Windows-1251 (kirill) kodlashida saqlangan faylda kirill harfidan chiqqan à, å, î, ð, ñ, ó, õ kabi "
               "belgilar; qaysi lotin harfini yozish kerakligi aytiladi";
    case K::BadDescription:
        return std::string(AboutFileName) + " o'qilmaydi yoki noto'g'ri: muharrir to'plamni nomi bilan emas, "
               "papkasi bilan ko'rsatadi";
    }
    // No enumerator gets here, since all of them return above.
    return {};
}

} // namespace krossword
