#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace wavelon {

// One mounted volume as the drive list shows it.
struct Volume {
    QByteArray mountPoint;  // cleaned, "/" for the root file system
    QString label;          // may be empty
    bool ready = true;      // the system reports the medium usable

    bool operator==(const Volume&) const = default;
};

// The volumes that hold user files, asked afresh on each call so that media plugged in
// or pulled out meanwhile show.
class VolumeSource {
public:
    virtual ~VolumeSource() = default;

    virtual std::vector<Volume> volumes() const = 0;
};

}  // namespace wavelon
