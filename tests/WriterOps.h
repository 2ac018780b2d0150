// The writes of a set that the fault tests cut short: each runs on a teacher's folder that holds a grade's
// set the teacher changed (geography 6) and a named set "Tabiat" of the same grade.
#pragma once

#include "editor/sets/NamedSets.h"
#include "editor/sets/SetPack.h"
#include "editor/sets/SetWriter.h"

#include "SetFolderFiles.h"
#include "TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>

#include <map>

namespace WriterOps {

inline const QString Shipped = QStringLiteral(DATA_DIR);

inline QString gradeFolder(const QString& home) { return NamedSets::gradeFolder(home, 3, 6); }
inline QString namedFolder(const QString& home) { return NamedSets::libraryOf(home) + QStringLiteral("/tabiat"); }

inline bool putSet(const QString& folder, const krossword::SetBytes& set)
{
    for (const krossword::SetRole role : krossword::SetRoles)
        if (!writeFile(folder + QLatin1Char('/') + QString::fromLatin1(krossword::setFileName(role)), fileOf(set, role)))
            return false;
    return !set.about || writeFile(folder + QStringLiteral("/toplam.json"), QByteArray::fromStdString(*set.about));
}

// A set's bytes with crossword 2's first clue changed: a set that differs from the shipped one.
inline krossword::SetBytes changed(krossword::SetBytes set, const char* mark)
{
    std::string& stage2 = *set[krossword::SetRole::Stage2];
    stage2.insert(stage2.find("\r\n", stage2.find("\r\n1.") + 2), mark);
    return set;
}

inline bool prepareHome(const QString& home)
{
    krossword::SetBytes named = setOf(NamedSets::gradeFolder(Shipped, 2, 7));
    named.about = QJsonDocument(NamedSets::toJson({"Tabiat", 3, 6, {}, "2026-12-15"}))
                      .toJson()
                      .toStdString();
    return putSet(gradeFolder(home), changed(setOf(NamedSets::gradeFolder(Shipped, 3, 6)), " (o'qituvchi)"))
        && putSet(namedFolder(home), named);
}

// Each write as the editor makes it; true where it says it was done. setName is what a failure names.
inline bool run(const QString& op, const QString& home, QString& problem, QString& setName)
{
    QString kept;
    const NamedSet tabiat{namedFolder(home), {"Tabiat", 3, 6, {}, "2026-12-15"}};
    const krossword::SetBytes fresh = changed(setOf(NamedSets::gradeFolder(Shipped, 3, 6)), " (yangi)");
    setName = op == "save" || op == "give" || op == "restore" ? QStringLiteral("Geografiya 6-sinf") : QStringLiteral("Tabiat");
    if (op == "save")
        return SetWriter::replace(gradeFolder(home), fresh, setName, problem);
    if (op == "save as") {
        NamedSet made;
        setName = QStringLiteral("Tabiat (2)");
        return NamedSets::create(home, {"Tabiat", 3, 6, {}, "2027-01-03"}, fresh, made, problem);
    }
    if (op == "install") {
        const PackedSet set{{"Tabiat", 3, 6, {}, "2027-01-03"}, true, fresh};
        SetPack::install({set}, home, false, Shipped, problem);
        return problem.isEmpty();
    }
    if (op == "give")
        return NamedSets::giveToGrade(home, 3, 6, setOf(tabiat.folder), Shipped, true, kept, problem);
    if (op == "restore")
        return NamedSets::restoreShipped(home, 3, 6, Shipped, kept, problem);
    if (op == "rename")
        return NamedSets::rename(tabiat, QStringLiteral("Tabiat yangi"), problem);
    if (op == "remove")
        return NamedSets::remove(tabiat, problem);
    problem = QStringLiteral("no such write: ") + op;
    return false;
}

// Sets a write may have made, whole, before a later step failed: the grade's set kept under a name, a
// named set an install made before it gave the set to the grade.
inline QStringList madeOnTheWay(const QString& op)
{
    if (op == "install")
        return {QStringLiteral("toplamlar/geografiya-6-sinf-oldingi"), QStringLiteral("toplamlar/tabiat-2")};
    if (op == "give" || op == "restore")
        return {QStringLiteral("toplamlar/geografiya-6-sinf-oldingi")};
    return {};
}

// Every file below home by its path from there, with its bytes; folders by their path and a slash.
using Tree = std::map<QString, QByteArray>;
inline Tree treeOf(const QString& home)
{
    Tree tree;
    QDirIterator all(home, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (all.hasNext()) {
        const QString path = all.next();
        const QString relative = QDir(home).relativeFilePath(path);
        QFile file(path);
        if (all.fileInfo().isDir())
            tree[relative + QLatin1Char('/')] = {};
        else
            tree[relative] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    return tree;
}

// The tree without what is below these folders.
inline Tree without(Tree tree, const QStringList& folders)
{
    for (auto entry = tree.begin(); entry != tree.end();) {
        const bool below = std::any_of(folders.begin(), folders.end(),
                                       [&](const QString& folder) { return entry->first.startsWith(folder + QLatin1Char('/')); });
        entry = below ? tree.erase(entry) : std::next(entry);
    }
    return tree;
}

// Only what is below these folders.
inline Tree only(Tree tree, const QStringList& folders)
{
    Tree kept;
    for (const auto& [path, bytes] : tree)
        for (const QString& folder : folders)
            if (path.startsWith(folder + QLatin1Char('/')))
                kept[path] = bytes;
    return kept;
}

// Names the writer gives folders while it writes, anywhere in the tree.
inline QStringList stagingLeft(const Tree& tree)
{
    QStringList left;
    for (const auto& [path, bytes] : tree)
        for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
            if (SetWriter::isStaging(part))
                left << path;
    return left;
}

} // namespace WriterOps
