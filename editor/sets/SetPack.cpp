// A .krossword file: written with Qt's zip writer; read as outside input, every entry checked first.
#include "SetPack.h"

#include "crossword/Catalogue.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtGui/private/qzipreader_p.h>
#include <QtGui/private/qzipwriter_p.h>

#include <array>
#include <map>
#include <set>

namespace SetPack {

namespace {

// write() puts this number in the manifest and readSets() takes no other, so raising it makes this
// reader refuse the packs written before.
constexpr int PackFormat = 1;
// A manifest of this many sets stays within MaxEntryBytes even with the longest names (some 450 bytes a set).
constexpr int MaxSets = 100;
const QString ManifestFile = QString::fromLatin1(ManifestName);

// Sizes as the zip's directory declares them. They are claims until the entry is unpacked:
// readSets() first holds both to MaxEntryBytes, then compares size with what really came out.
struct Entry {
    quint32 packedSize = 0;
    quint32 size = 0;
};

// Reads a number stored with its lowest byte first, by starting at its last byte and shifting: the
// bytes 50 4B give 0x4B50. The caller must make sure that at + width lies within the bytes, and
// width may be at most 4 to fit the result.
quint32 little(const QByteArray& bytes, qsizetype at, int width)
{
    quint32 value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uchar>(bytes[at + i]);
    return value;
}

// The entries as the zip's central directory lists them, read here because Qt's reader does not say how
// large an entry is packed, which bounds what unpacking it can cost. False for a file that is not a whole
// zip: no end record (a file cut short), a directory outside the file, a name twice, a name that is not
// plain ASCII.
bool centralDirectory(const QByteArray& zip, std::map<QString, Entry>& entries, QString& problem)
{
    // Set in advance so that the plain returns below need no message of their own. The two more
    // exact cases overwrite it, and success clears it, which readSets() depends on when it looks
    // for the manifest.
    problem = QStringLiteral("fayl zip arxiv emas yoki oxirigacha yozilmagan");
    // The end record takes 22 bytes and may be followed by a comment of up to 0xFFFF bytes, so its
    // signature is searched backwards over that range. For a file of 100000 bytes the search runs
    // from 99978 down to 34443. A file under 22 bytes makes end negative, the loop does not run
    // and the next check refuses it.
    qsizetype end = zip.size() - 22;
    const qsizetype lowest = std::max<qsizetype>(0, end - 0xFFFF);
    while (end >= lowest && little(zip, end, 4) != 0x06054b50)
        --end;
    if (end < lowest)
        return false;
    const quint32 count = little(zip, end + 10, 2);
    const qint64 size = little(zip, end + 12, 4);
    // Start and size are added in 64 bits. In 32 bits a start of 0xFFFFFFFF and a size of 2 would
    // wrap round to 1 and pass the check against end.
    qint64 at = little(zip, end + 16, 4);
    if (at + size > end)
        return false;
    for (quint32 i = 0; i < count; ++i) {
        // The fixed part of a directory record is 46 bytes, and it must end before the end record.
        // This is tested before the signature is read, so little() stays within the file even
        // where the count promises more records than there are.
        if (at + 46 > end || little(zip, at, 4) != 0x02014b50)
            return false;
        const qint64 nameLength = little(zip, at + 28, 2);
        // A record is its fixed part, then the name, an extra field and a comment, each with its
        // own length. A 9-letter name with neither of the others puts the next record 55 bytes on.
        const qint64 next = at + 46 + nameLength + little(zip, at + 30, 2) + little(zip, at + 32, 2);
        if (next > end)
            return false;
        const QByteArray name = zip.mid(at + 46, nameLength);
        if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<uchar>(c) < 0x20 || static_cast<uchar>(c) >= 0x80; })) {
            problem = QStringLiteral("arxivda nomi g'alati fayl bor");
            return false;
        }
        // emplace refuses a name that is already there. Without this check the map would keep the
        // sizes of one entry while the reader might unpack the other.
        if (!entries.emplace(QString::fromLatin1(name), Entry{little(zip, at + 20, 4), little(zip, at + 24, 4)}).second) {
            problem = QStringLiteral("arxivda bir fayl ikki marta bor: %1").arg(QString::fromLatin1(name));
            return false;
        }
        at = next;
    }
    problem.clear();
    return true;
}

// The CRC-32 that zip files use, computed here to compare unpacked bytes with the sum stored in
// the archive. Empty input gives 0, as the start value and the final inversion cancel out.
quint32 crc32(const QByteArray& bytes)
{
    // The table is built on the first call and shared by later ones. It holds the result of eight
    // single-bit steps for each byte value, so that the loop below takes a byte at a time.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[(crc ^ static_cast<uchar>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// USER is usual on Linux and USERNAME on Windows. Where neither is set the result is empty, and
// the exported description simply has no author.
QString userName()
{
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? qEnvironmentVariable("USERNAME") : user;
}

// Goes from the cheap checks to the costly ones: the directory, the declared sizes, the manifest,
// the names, and then the contents. The sets are collected in a local vector and moved out at the
// very end, so a pack that fails halfway hands over nothing.
bool readSets(const QByteArray& zip, std::vector<PackedSet>& sets, QString& problem)
{
    std::map<QString, Entry> entries;
    if (!centralDirectory(zip, entries, problem))
        return false;
    // Both sizes are checked before anything is unpacked, because the packed size bounds what is
    // read and the other what the entry claims to become.
    for (const auto& [name, entry] : entries) {
        if (entry.packedSize > MaxEntryBytes || entry.size > MaxEntryBytes) {
            problem = QStringLiteral("%1 to'plam fayli uchun juda katta").arg(name);
            return false;
        }
    }
    QBuffer device;
    // The buffer is declared before the reader that works on it, so it is destroyed after it.
    device.setData(zip);
    device.open(QIODevice::ReadOnly);
    QZipReader reader(&device);
    const QList<QZipReader::FileInfo> infos = reader.fileInfoList();
    // Qt's reader must find as many entries as centralDirectory() did. If the two disagreed, the
    // size limits above would have been checked on a different list from the one that is unpacked.
    if (reader.status() != QZipReader::NoError || infos.size() != qsizetype(entries.size())) {
        problem = QStringLiteral("arxiv buzilgan");
        return false;
    }
    std::map<QString, QZipReader::FileInfo> byName;
    for (const QZipReader::FileInfo& info : infos) {
        // Qt's reader names a folder without its slash, and a name without a leading one.
        const QString name = info.isDir ? info.filePath + QLatin1Char('/') : info.filePath;
        // A name has to be in our own directory listing, which also guarantees that entries.at()
        // below finds it. Links are refused, as a set consists of plain files.
        if (!entries.count(name) || info.isSymLink) {
            problem = QStringLiteral("arxivda ruxsat etilmagan narsa bor: %1").arg(info.filePath.left(80));
            return false;
        }
        byName[name] = info;
    }
    // Unpacks one entry and accepts it if both its length and its checksum match the directory. It
    // looks the name up with at(), which throws for an unknown one, so pass it names taken from
    // byName.
    const auto data = [&](const QString& name, QByteArray& bytes) {
        bytes = reader.fileData(name);
        if (bytes.size() != entries.at(name).size || crc32(bytes) != byName.at(name).crc) {
            problem = QStringLiteral("arxiv buzilgan: %1").arg(name);
            return false;
        }
        return true;
    };

    QByteArray manifestBytes;
    if (!byName.count(ManifestFile) || !data(ManifestFile, manifestBytes)) {
        // problem is still empty if the manifest is absent, but already filled if data() found it
        // damaged. The more exact message is kept.
        if (problem.isEmpty())
            problem = QStringLiteral("bu Krossword to'plamlari fayli emas (%1 yo'q)").arg(ManifestFile);
        return false;
    }
    // Bytes that are not a JSON object give an empty object here, so they need no check of their
    // own: the format reads as 0 and the list as empty, and the test further down refuses the
    // pack.
    const QJsonObject manifest = QJsonDocument::fromJson(manifestBytes).object();
    const QJsonArray declared = manifest.value(QStringLiteral("sets")).toArray();
    // The count is reported for packs of our own format. One of another format falls through to
    // the message about the version, which is the real reason it cannot be read.
    if (declared.size() > MaxSets && manifest.value(QStringLiteral("krossword")).toInt() == PackFormat) {
        problem = QStringLiteral("faylda %1 ta to'plam bor; bir faylga ko'pi bilan %2 ta sig'adi").arg(declared.size()).arg(MaxSets);
        return false;
    }
    if (manifest.value(QStringLiteral("krossword")).toInt() != PackFormat || declared.isEmpty()) {
        problem = QStringLiteral("bu Krossword to'plamlari fayli emas yoki boshqa versiyada yozilgan");
        return false;
    }

    // Each name the pack may hold, mapped to the set and file it is; nothing else is taken.
    std::map<QString, std::pair<std::size_t, std::optional<krossword::SetRole>>> allowed;
    std::set<QString> folders;
    std::vector<PackedSet> read;
    const QRegularExpression folderName(QStringLiteral("^[0-9]{1,4}$"));
    for (const QJsonValue& value : declared) {
        const QJsonObject object = value.toObject();
        const QString folder = object.value(QStringLiteral("folder")).toString();
        // "7" is accepted, while "", "a7" and "12345" are not. A repeated folder is refused too,
        // as two sets would then claim the same files in the allowed map.
        if (!folderName.match(folder).hasMatch() || !folders.insert(folder).second) {
            problem = QStringLiteral("ro'yxatda noto'g'ri papka nomi: %1").arg(folder.left(40));
            return false;
        }
        const std::optional<krossword::SetAbout> about = NamedSets::fromJson(object, problem);
        if (!about) {
            problem = QStringLiteral("%1-to'plam: %2").arg(folder, problem);
            return false;
        }
        // The files are left empty until the entries are unpacked below. allowed refers to a set
        // by its index and not by a pointer, because the vector may move its elements as it grows.
        read.push_back({*about, object.value(QStringLiteral("gradeSet")).toBool(), {}});
        allowed[folder + QLatin1Char('/')] = {read.size() - 1, std::nullopt};
        for (const krossword::SetRole role : krossword::SetRoles)
            allowed[folder + QLatin1Char('/') + QString::fromLatin1(krossword::setFileName(role))] = {read.size() - 1, role};
    }
    for (const auto& [name, info] : byName) {
        if (name == ManifestFile)
            continue;
        const auto place = allowed.find(name);
        // A place with a role must be a file and a place without one must be a folder, so the
        // entry is refused when "has a role" and "is a folder" are equal. "1/" passes as a folder;
        // a set file's name that arrives as a folder does not.
        if (place == allowed.end() || place->second.second.has_value() == bool(info.isDir)) {
            problem = QStringLiteral("arxivda ruxsat etilmagan fayl bor: %1").arg(name.left(80));
            return false;
        }
        if (info.isDir)
            continue;
        QByteArray bytes;
        if (!data(name, bytes))
            return false;
        read[place->second.first].files[*place->second.second] = bytes.toStdString();
    }
    // The loop above refuses surplus entries but does not notice absent ones. isWholeSet() does,
    // and it also holds a pack's sets to the same rules as those exported by fromFolder().
    for (PackedSet& set : read) {
        if (!SetFolder::isWholeSet(set.files, problem)) {
            problem = QStringLiteral("\"%1\" to'plami: %2").arg(QString::fromStdString(set.about.name), problem);
            return false;
        }
    }
    sets = std::move(read);
    return true;
}

} // namespace

// Fills set step by step, so after a failure it may be half filled and must not be used.
bool fromFolder(const QString& setFolder, PackedSet& set, QString& problem)
{
    const std::optional<krossword::SetAbout> about = NamedSets::describe(setFolder);
    if (!about) {
        problem = QStringLiteral("%1 to'plam papkasi emas (savollar/<fan>/<sinf> yoki nomli to'plam)")
                      .arg(QDir::toNativeSeparators(setFolder));
        return false;
    }
    set.about = *about;
    // A folder that describe() knows but that has no description file is a grade's own folder, so
    // its set is marked as the one to be played. Callers may change the mark afterwards, as the
    // export command does.
    set.forGrade = !QFileInfo::exists(setFolder + QLatin1Char('/') + QLatin1String(NamedSets::DescriptionFileName));
    // Author and date are filled in where the description leaves them empty; what the teacher
    // wrote is kept.
    if (set.about.author.empty())
        set.about.author = userName().toStdString();
    if (set.about.date.empty())
        set.about.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    // The reader reads no set file larger than a pack's entry may be.
    if (!SetFolder::read(setFolder, set.files, problem))
        return false;
    // The description already travels in set.about, which write() puts in the manifest.
    set.files.about.reset();
    if (!SetFolder::isWholeSet(set.files, problem)) {
        problem = QStringLiteral("%1: %2 (muharrirda oching, tuzating va saqlang)").arg(QDir::toNativeSeparators(setFolder), problem);
        return false;
    }
    return true;
}

// Adds the grades' own sets first and the named sets after them, without clearing what sets
// already holds. A grade folder that cannot be used is passed over, but a named set that cannot be
// exported stops the whole call with its problem.
bool allSets(const QString& teacherFolder, const QString& shippedFolder, bool forGrade, std::vector<PackedSet>& sets,
             QString& problem)
{
    std::set<std::pair<int, int>> given;
    for (const krossword::Subject& catalogued : krossword::Subjects) {
        for (const int grade : krossword::Grades) {
            PackedSet set;
            krossword::SetBytes shipped;
            QString unread;
            const QString folder = NamedSets::gradeFolder(teacherFolder, catalogued.id, grade);
            // A grade folder that holds no whole set is no set of the teacher's.
            if (!QFileInfo::exists(folder) || !fromFolder(folder, set, unread))
                continue;
            // A grade that still plays the shipped files has nothing of the teacher's to export.
            // Where the shipped set cannot be read, the teacher's set is included.
            if (SetFolder::read(NamedSets::gradeFolder(shippedFolder, catalogued.id, grade), shipped, unread)
                && SetFolder::sameFiles(shipped, set.files))
                continue;
            given.insert({catalogued.id, grade});
            sets.push_back(set);
        }
    }
    for (const NamedSet& named : NamedSets::list(teacherFolder)) {
        PackedSet set;
        if (!fromFolder(named.folder, set, problem))
            return false;
        // The parameter governs named sets alone; the grades' own sets above keep their mark. If a
        // grade has its own set, none of its named sets is marked. If it has none, the first in
        // the list is marked and the second is not, because insert() succeeds once per grade.
        set.forGrade = forGrade && given.insert({set.about.subject, set.about.grade}).second;
        sets.push_back(set);
    }
    return true;
}

bool write(const QString& fileName, const std::vector<PackedSet>& sets, QString& problem)
{
    // The same limit as in readSets(), so a pack is not written with more sets than can be read
    // back.
    if (sets.empty() || sets.size() > std::size_t(MaxSets)) {
        problem = QStringLiteral("Bir faylga 1 tadan %1 tagacha to'plam yoziladi").arg(MaxSets);
        return false;
    }
    // The zip writer closes its device, which a QSaveFile may not be: the zip is made in memory first.
    QBuffer zipped;
    zipped.open(QIODevice::WriteOnly);
    QJsonArray declared;
    QZipWriter zip(&zipped);
    for (std::size_t i = 0; i < sets.size(); ++i) {
        // Folders are numbered from 1, so 100 sets use "1" to "100", within the digits that
        // readSets() accepts. The set's name is kept in the manifest and never becomes a path in
        // the zip.
        const QString folder = QString::number(i + 1);
        QJsonObject object = NamedSets::toJson(sets[i].about);
        object.insert(QStringLiteral("folder"), folder);
        object.insert(QStringLiteral("gradeSet"), sets[i].forGrade);
        declared.append(object);
        for (const krossword::SetRole role : krossword::SetRoles)
            if (const std::optional<std::string>& bytes = sets[i].files[role])
                zip.addFile(folder + QLatin1Char('/') + QString::fromLatin1(krossword::setFileName(role)),
                            QByteArray(bytes->data(), qsizetype(bytes->size())));
    }
    zip.addFile(ManifestFile, QJsonDocument(QJsonObject{{QStringLiteral("krossword"), PackFormat},
                                                        {QStringLiteral("sets"), declared}})
                                  .toJson(QJsonDocument::Compact));
    // Closing writes the zip's directory at the end. Until then the buffer is not a complete
    // archive and must not be saved.
    zip.close();

    // Unbuffered: a write the disk refuses (a full disk) fails here, where QSaveFile's buffer would let
    // commit() put a cut-short file in the old one's place.
    QSaveFile file(fileName);
    // The old file is replaced at commit(). If opening fails or fewer bytes are written than the
    // buffer holds, commit() is not reached and the earlier file stays in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(zipped.data()) != zipped.data().size()
        || !file.commit()) {
        problem = QStringLiteral("Faylni yozib bo'lmadi: %1 (%2)").arg(QDir::toNativeSeparators(fileName), file.errorString());
        return false;
    }
    return true;
}

bool read(const QString& fileName, std::vector<PackedSet>& sets, QString& problem)
{
    sets.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("Faylni ochib bo'lmadi: %1").arg(QDir::toNativeSeparators(fileName));
        return false;
    }
    // Checked before readAll(), which would otherwise load a file of whatever size into memory.
    if (file.size() > MaxPackBytes) {
        problem = QStringLiteral("%1: to'plamlar fayli uchun juda katta").arg(QDir::toNativeSeparators(fileName));
        return false;
    }
    if (!readSets(file.readAll(), sets, problem)) {
        problem = QStringLiteral("%1: %2. Hech narsa o'rnatilmadi.").arg(QDir::toNativeSeparators(fileName), problem);
        return false;
    }
    return true;
}

// Installs the sets one after another and stops at the first failure. Sets done before it stay
// installed and are listed in the report, so a caller should show the report even when problem is
// filled.
Installed install(const std::vector<PackedSet>& sets, const QString& dataFolder, bool machine,
                  const QString& shippedDataFolder, QString& problem)
{
    Installed done;
    for (const PackedSet& set : sets) {
        const QString grade = NamedSets::gradeTitle(set.about.subject, set.about.grade);
        const QString name = QString::fromStdString(set.about.name);
        // A grade's own set goes to the grade only: a named copy of it would be one more of the same.
        const bool gradeSetOnly = set.forGrade && name == NamedSets::gradeSetName(set.about.subject, set.about.grade);
        QString folder;
        if (!machine && !gradeSetOnly) {
            // Looks for a named set with the same name in either letter case, the same subject and
            // grade, and the same files. Without this, importing a pack twice would leave a second
            // copy under a name such as "wanted (2)". Once a match is found, the isEmpty() test
            // spares the remaining sets from being read.
            for (const NamedSet& named : NamedSets::list(dataFolder)) {
                krossword::SetBytes files;
                QString unreadable;
                if (folder.isEmpty() && QString::fromStdString(named.about.name).compare(name, Qt::CaseInsensitive) == 0
                    && named.about.subject == set.about.subject && named.about.grade == set.about.grade
                    && SetFolder::read(named.folder, files, unreadable) && SetFolder::sameFiles(files, set.files))
                    folder = named.folder;
            }
            NamedSet made;
            if (!folder.isEmpty()) {
                done.report << QStringLiteral("Allaqachon bor, o'zgarmadi: \"%1\" (%2)").arg(name, grade);
            } else if (NamedSets::create(dataFolder, set.about, set.files, made, problem)) {
                folder = made.folder;
                done.report << QStringLiteral("O'rnatildi: \"%1\" (%2; papkasi: %3)").arg(QString::fromStdString(made.about.name), grade, QDir::toNativeSeparators(made.folder));
            } else {
                return done;
            }
        }
        const QString gradeFolder = NamedSets::gradeFolder(dataFolder, set.about.subject, set.about.grade);
        krossword::SetBytes played;
        QString unreadable;
        // A grade folder that is absent or cannot be read whole counts as different, and goes on
        // to giveToGrade().
        if (set.forGrade && QFileInfo(gradeFolder).isDir() && SetFolder::read(gradeFolder, played, unreadable)
            && SetFolder::sameFiles(played, set.files)) {
            // The grade plays these files already: nothing is replaced, so nothing is kept aside again.
            done.report << (gradeSetOnly ? QStringLiteral("Allaqachon bor, o'zgarmadi: %1 to'plami").arg(grade)
                                         : QStringLiteral("Allaqachon bor, o'zgarmadi: %1 \"%2\" to'plamini o'ynaydi").arg(grade, name));
            // Listed although nothing was written, because the grade plays what was asked for. A
            // repeated import therefore still ends with success.
            done.folders << gradeFolder;
        } else if (set.forGrade) {
            QString kept;
            // On the machine's folder a replaced set is not kept aside, in line with the rule that
            // named sets go to the teacher's folder alone.
            if (!NamedSets::giveToGrade(dataFolder, set.about.subject, set.about.grade, set.files, shippedDataFolder,
                                        !machine, kept, problem))
                return done;
            if (!kept.isEmpty())
                done.report << QStringLiteral("Saqlab qo'yildi: oldingi to'plam \"%1\" nomi bilan").arg(kept);
            const QString where = QDir::toNativeSeparators(gradeFolder);
            done.report << (gradeSetOnly ? QStringLiteral("%1ga berildi (papkasi: %2)").arg(grade, where)
                                         : QStringLiteral("%1ga berildi: \"%2\" (papkasi: %3)").arg(grade, name, where));
            done.folders << gradeFolder;
        } else if (machine) {
            // Reported, but not added to done.folders. If a pack holds nothing but such sets, the
            // list stays empty and the import command reports that nothing was installed.
            done.report << QStringLiteral("O'tkazib yuborildi: \"%1\" (%2): nomli to'plam faqat o'qituvchi papkasiga o'rnatiladi")
                               .arg(name, grade);
        } else {
            // Reached for a named set that is not given to a grade, so folder is either the match
            // found above or the one just created.
            done.folders << folder;
        }
    }
    return done;
}

} // namespace SetPack
