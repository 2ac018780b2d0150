// What the screen tests share: scoped stand-ins for the run's working directory and menu screen, and
// writing the files of a set.
#pragma once

#include "menu/Unit2.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Enters a folder for its lifetime; the folder before comes back however the test ends.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const QString& path) : m_previous(QDir::currentPath()), m_entered(QDir::setCurrent(path)) {}
    ~WorkingDirectory() { QDir::setCurrent(m_previous); }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

    bool entered() const { return m_entered; }

private:
    QString m_previous;
    bool m_entered;
};

// Makes a menu screen the run's Form2 for its lifetime; the one before comes back however the test ends, so
// no later test meets a pointer to a menu that is gone.
class MenuInPlace {
public:
    explicit MenuInPlace(TForm2* menu) : m_previous(Form2) { Form2 = menu; }
    ~MenuInPlace() { Form2 = m_previous; }
    MenuInPlace(const MenuInPlace&) = delete;
    MenuInPlace& operator=(const MenuInPlace&) = delete;

private:
    TForm2* m_previous;
};

// Writes the bytes to the file, making its folder first. False when either cannot be done.
inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
