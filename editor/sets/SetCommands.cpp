// The editor's set commands: export set folders to one file, import one into the teacher's or machine's folder.
#include "SetCommands.h"

#include "editor/sets/SetPack.h"
#include "editor/sets/SetWriter.h"

#include <QDir>
#include <QTextStream>

#include <set>

namespace SetCommands {

namespace {

const QString Usage = QStringLiteral("Foydalanish: krossword-editor --export FAYL.krossword TO'PLAM_PAPKASI...\n"
                                     "           krossword-editor --import FAYL.krossword [--machine]");

int exportSets(const QString& fileName, const QStringList& folders, QTextStream& out, QTextStream& err)
{
    std::vector<PackedSet> sets;
    std::set<std::pair<int, int>> grades;
    for (const QString& folder : folders) {
        PackedSet set;
        QString problem;
        if (!SetPack::fromFolder(folder, set, problem)) {
            err << problem << Qt::endl;
            return 1;
        }
        // Sets named on the command line are for the pupils: the first one of each grade is what it plays.
        set.forGrade = grades.insert({set.about.subject, set.about.grade}).second;
        sets.push_back(std::move(set));
    }
    QString problem;
    if (!SetPack::write(fileName, sets, problem)) {
        err << problem << Qt::endl;
        return 1;
    }
    for (const PackedSet& set : sets)
        out << QStringLiteral("Yozildi: \"%1\" (%2)%3")
                   .arg(QString::fromStdString(set.about.name), NamedSets::gradeTitle(set.about.subject, set.about.grade),
                        set.forGrade ? QStringLiteral(", sinfga beriladi") : QString())
            << Qt::endl;
    out << QDir::toNativeSeparators(QDir(fileName).absolutePath()) << Qt::endl;
    return 0;
}

int importSets(const QString& fileName, const QString& dataFolder, bool machine, const QString& shipped,
               QTextStream& out, QTextStream& err)
{
    std::vector<PackedSet> sets;
    QString problem;
    if (!SetPack::read(fileName, sets, problem)) {
        err << problem << Qt::endl;
        return 1;
    }
    // Without the rights the writer would name a folder it failed to make; the technician needs the cause.
    if (machine && !SetWriter::mayWrite(dataFolder)) {
        err << QStringLiteral("Kompyuter papkasiga (%1) yozishga ruxsat yo'q: buyruqni administrator sifatida "
                              "ishga tushiring (Linuxda sudo bilan). Hech narsa o'zgarmadi.")
                   .arg(QDir::toNativeSeparators(dataFolder))
            << Qt::endl;
        return 1;
    }
    const SetPack::Installed done = SetPack::install(sets, dataFolder, machine, shipped, problem);
    for (const QString& line : done.report)
        out << line << Qt::endl;
    if (!problem.isEmpty()) {
        err << problem << Qt::endl;
        return 1;
    }
    // Success only where something is installed as asked: a technician's loop tells the computers apart.
    if (done.folders.isEmpty()) {
        err << (machine ? QStringLiteral("Hech narsa o'rnatilmadi: faylda sinfga beriladigan to'plam yo'q (kompyuterning "
                                         "umumiy papkasiga faqat sinfga beriladigan to'plamlar o'rnatiladi)")
                        : QStringLiteral("Hech narsa o'rnatilmadi"))
            << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace

bool isSetCommand(const QStringList& arguments)
{
    // The emptiness test has to come first: first() needs a list with an element.
    return !arguments.isEmpty() && (arguments.first() == QLatin1String("--export") || arguments.first() == QLatin1String("--import"));
}

// Needs at least one argument, since first() is called below without a test; a list that
// isSetCommand accepts has one.
int run(const QStringList& arguments, const Folders& folders, QTextStream& out, QTextStream& err)
{
    if (arguments.size() >= 3 && arguments.first() == QLatin1String("--export"))
        return exportSets(arguments[1], arguments.mid(2), out, err);
    // The flag counts only as the third and last argument; any other third word matches neither
    // form and ends in the usage text.
    const bool machine = arguments.size() == 3 && arguments[2] == QLatin1String("--machine");
    if (arguments.first() == QLatin1String("--import") && (arguments.size() == 2 || machine))
        return importSets(arguments[1], machine ? folders.machine : folders.teacher, machine, folders.shipped, out, err);
    err << Usage << Qt::endl;
    return 2;
}

} // namespace SetCommands
