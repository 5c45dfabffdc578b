#pragma once

#include <QByteArray>
#include <QTemporaryDir>

#include <initializer_list>

namespace wavelon::test {

// A scratch folder; names are raw bytes so that fixtures can hold names that are not
// valid UTF-8.
class TempTree {
public:
    TempTree();
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    const QByteArray& root() const { return root_; }
    QByteArray path(const QByteArray& relative) const;

    void file(const QByteArray& relative) const;
    void files(std::initializer_list<QByteArray> relatives) const;
    void dir(const QByteArray& relative) const;
    void symlink(const QByteArray& target, const QByteArray& relative) const;
    void fifo(const QByteArray& relative) const;

private:
    QTemporaryDir dir_;
    QByteArray root_;
};

// Restores the process's current directory when it ends.
class CurrentDirectoryGuard {
public:
    CurrentDirectoryGuard();
    ~CurrentDirectoryGuard();

private:
    QByteArray saved_;
};

}  // namespace wavelon::test
