// lumvar-cli run as a process, as a teacher's script runs it.
#pragma once

#include <sys/resource.h>
#include <unistd.h>
#include <csignal>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace lumvar::test {

struct CliResult {
    int code = -1;
    QString out;
    QString err;
};

// What the process may do, as a shell's ulimit or su would set it; SIGXFSZ is left to the
// program, as a shell leaves it.
struct ChildLimits {
    rlim_t fileSize = RLIM_INFINITY;
    bool asNobody = false;  // runs as the user nobody, for whom root's folders are read-only
};

// Runs the built lumvar-cli; `env` entries are set for it, an empty value unsets one.
inline CliResult runCli(const QStringList& args, const QStringList& env = {},
                        ChildLimits limits = {}) {
    QProcess p;
    p.setChildProcessModifier([limits] {
        ::signal(SIGXFSZ, SIG_DFL);
        if (limits.fileSize != RLIM_INFINITY) {
            const rlimit small{limits.fileSize, limits.fileSize};
            ::setrlimit(RLIMIT_FSIZE, &small);
        }
        if (limits.asNobody && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(126);
    });
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : env) {
        const QString name = entry.section(u'=', 0, 0), value = entry.section(u'=', 1);
        if (value.isEmpty())
            e.remove(name);
        else
            e.insert(name, value);
    }
    p.setProcessEnvironment(e);
    p.start(QStringLiteral(LUMVAR_CLI), args);
    if (!p.waitForFinished(120000)) return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

inline QJsonObject jsonOf(const CliResult& r) {
    return QJsonDocument::fromJson(r.out.toUtf8()).object();
}

}  // namespace lumvar::test
