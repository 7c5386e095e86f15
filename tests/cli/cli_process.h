// lumvar-cli run as a process, as a teacher's script runs it.
#pragma once

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <vector>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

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

// This process's environment with `env` entries set; an empty value unsets one.
inline QProcessEnvironment environmentWith(const QStringList& env) {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : env) {
        const QString name = entry.section(u'=', 0, 0), value = entry.section(u'=', 1);
        if (value.isEmpty())
            e.remove(name);
        else
            e.insert(name, value);
    }
    return e;
}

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
    p.setProcessEnvironment(environmentWith(env));
    p.start(QStringLiteral(LUMVAR_CLI), args);
    if (!p.waitForFinished(120000)) return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Runs the built lumvar-cli with arguments given as bytes, as a shell passes a file's name that
// is no UTF-8 (QProcess would pass the text Qt makes of it); `env` as for runCli().
inline CliResult runCliWithBytes(const QList<QByteArray>& args, const QStringList& env = {}) {
    QTemporaryFile out, err;
    if (!out.open() || !err.open()) return {};
    QByteArray program(LUMVAR_CLI);
    std::vector<QByteArray> held(args.begin(), args.end());
    std::vector<char*> argv{program.data()};
    for (QByteArray& a : held)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> entries;
    for (const QString& entry : environmentWith(env).toStringList())
        entries.push_back(entry.toUtf8());
    std::vector<char*> envp;
    for (QByteArray& entry : entries)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out.handle(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.handle(), STDERR_FILENO);
    pid_t pid = 0;
    const int spawned =
        ::posix_spawn(&pid, program.constData(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return {};
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    out.seek(0);
    err.seek(0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, QString::fromUtf8(out.readAll()),
            QString::fromUtf8(err.readAll())};
}

inline QJsonObject jsonOf(const CliResult& r) {
    return QJsonDocument::fromJson(r.out.toUtf8()).object();
}

}  // namespace lumvar::test
