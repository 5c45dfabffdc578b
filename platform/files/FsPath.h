#pragma once

#include <QByteArray>
#include <QString>

// Paths as the file system holds them: bytes. A name that is not valid UTF-8 is kept
// as its bytes so that it reaches the same file again; only its display text is lossy.
namespace wavelon::fspath {

// Absolute (relative paths start at the current directory), without ".", ".." or
// repeated and trailing "/"; the root is "/".
QByteArray clean(const QByteArray& path);

// directory + "/" + name, with a single "/" after the root.
QByteArray join(const QByteArray& directory, const QByteArray& name);

// The directory that holds path; the root is its own parent.
QByteArray parent(const QByteArray& path);

// The last component; "/" for the root.
QByteArray lastName(const QByteArray& path);

// True when path is ancestor itself or lies below it.
bool isWithin(const QByteArray& path, const QByteArray& ancestor);

// Text for showing a path or name (see displayText: names not in UTF-8 read as CP949).
QString display(const QByteArray& bytes);

// The bytes for a path typed or stored as text.
QByteArray fromText(const QString& text);

// Names starting with "." are hidden.
bool isHiddenName(const QByteArray& name);

// The process's current directory, or "/" if it cannot be read.
QByteArray currentDirectory();

// True when path is a directory this process can list and enter.
bool isEnterableDirectory(const QByteArray& path);

}  // namespace wavelon::fspath
