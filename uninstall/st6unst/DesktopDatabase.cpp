/*
 * Matches an installed file's extension and folder names to the desktop database it feeds, without
 * looking at the disk.
 */
#include "uninstall/st6unst/DesktopDatabase.h"

namespace wavelon {

std::optional<DesktopDatabase> databaseFedBy(const std::filesystem::path& entry) {
    const std::filesystem::path folder = entry.parent_path();
    // "/usr/share/mime/packages/a.xml" gives "/usr/share/mime", the folder above "packages".
    if (entry.extension() == ".xml" && folder.filename() == "packages" &&
        folder.parent_path().filename() == "mime")
        return DesktopDatabase{folder.parent_path(), "update-mime-database", "mime.cache"};
    if (entry.extension() == ".desktop" && folder.filename() == "applications")
        return DesktopDatabase{folder, "update-desktop-database", "mimeinfo.cache"};
    return std::nullopt;
}

}  // namespace wavelon
