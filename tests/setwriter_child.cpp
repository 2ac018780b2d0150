// A write of a set in a process of its own, killed at its n-th write step: setwriter_child WRITE HOME N
// EXCHANGE (1 where folders may swap in one step, 0 as on a file system or a system without it).
#include "DiskFaults.h"
#include "WriterOps.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 5)
        return 2;
    DiskFaults::allowExchange(arguments[4] == QLatin1String("1"));
    DiskFaults::arm(arguments[3].toInt(), DiskFaults::Fault::Kill);
    QString problem, setName;
    // Not killed: the write ran to its end, whatever it said.
    return WriterOps::run(arguments[1], arguments[2], problem, setName) ? 0 : 1;
}
