#pragma once

#include <QByteArray>
#include <QListWidget>

#include <vector>

namespace wavelon {

class VolumeDirectories;

// The directory list: the ancestors of Path from the root down, as open folders, Path
// itself as the last open folder, then its sub-directories (hidden ones left out)
// sorted without regard to case. A double-click or Enter on a row makes that row's
// directory the new Path. It starts at the process's current directory.
class DirListBox : public QListWidget {
    Q_OBJECT
public:
    struct Row {
        QByteArray path;
        QString text;  // the folder's own name; "/" for the root
        int depth = 0;
        bool open = false;  // an ancestor or Path itself
    };

    // memory defaults to VolumeDirectories::shared() and must outlive the list; every
    // Path shown is remembered there as the last directory visited on its volume.
    explicit DirListBox(QWidget* parent = nullptr, VolumeDirectories* memory = nullptr);

    QString Path() const;
    const QByteArray& pathBytes() const { return path_; }

    // Shows directory and raises Change when Path changes. False, with nothing
    // changed, when the directory cannot be listed.
    bool setPath(const QString& directory);
    bool setPathBytes(const QByteArray& directory);

    // Reads Path again (folders made or removed meanwhile); raises no Change.
    void refresh();

    const std::vector<Row>& rows() const { return rows_; }

signals:
    void Change();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool load(const QByteArray& directory);
    void openRow(int row);

    VolumeDirectories& memory_;
    QByteArray path_;
    std::vector<Row> rows_;
};

}  // namespace wavelon
