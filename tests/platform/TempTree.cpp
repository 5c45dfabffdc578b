/*
 * Builds and removes scratch folders with POSIX calls on byte paths, so names that are not UTF-8
 * reach the disk unchanged. The makers join a relative name to the root and throw when the system
 * refuses, which ends a test whose fixture is incomplete.
 */
#include "tests/platform/TempTree.h"

#include "platform/files/FsPath.h"

#include <QFile>

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace wavelon::test {

namespace {

void check(bool ok, const QByteArray& what) {
    if (!ok) throw std::runtime_error("fixture: cannot make " + what.toStdString());
}

}  // namespace

// dir_ is declared before root_, so the folder exists when its path is read here.
TempTree::TempTree() : root_(fspath::clean(QFile::encodeName(dir_.path()))) {
    check(dir_.isValid(), root_);
    // QTemporaryDir removes by QString names and leaves names that are not UTF-8 behind
    dir_.setAutoRemove(false);
}

// FTW_DEPTH visits a folder after its contents, so it is empty when removed. FTW_PHYS does not
// follow links, so a link goes and its target stays.
TempTree::~TempTree() {
    ::nftw(
        root_.constData(),
        [](const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }, 16,
        FTW_DEPTH | FTW_PHYS);
}

QByteArray TempTree::path(const QByteArray& relative) const {
    return fspath::join(root_, relative);
}

void TempTree::file(const QByteArray& relative) const {
    const int fd = ::open(path(relative).constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    check(fd >= 0, relative);
    ::close(fd);
}

void TempTree::files(std::initializer_list<QByteArray> relatives) const {
    for (const QByteArray& relative : relatives) file(relative);
}

// Fails if the parent is missing or the name is already there.
void TempTree::dir(const QByteArray& relative) const {
    check(::mkdir(path(relative).constData(), 0755) == 0, relative);
}

// The target is stored as given and need not exist, which allows dangling links.
void TempTree::symlink(const QByteArray& target, const QByteArray& relative) const {
    check(::symlink(target.constData(), path(relative).constData()) == 0, relative);
}

void TempTree::fifo(const QByteArray& relative) const {
    check(::mkfifo(path(relative).constData(), 0644) == 0, relative);
}

CurrentDirectoryGuard::CurrentDirectoryGuard() : saved_(fspath::currentDirectory()) {}

CurrentDirectoryGuard::~CurrentDirectoryGuard() { (void)::chdir(saved_.constData()); }

}  // namespace wavelon::test
