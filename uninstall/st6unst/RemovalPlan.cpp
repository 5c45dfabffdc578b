/*
 * Turns the log's entries into a plan of what to remove and in which order, reading the disk but
 * changing nothing on it. planRemoval() passes each distinct entry to look(), which works from the
 * held prefix, and sorts it by the answer into files, files kept for last, folders, or entries
 * refused or unchecked. Folders and databases are gathered along the way and looked at once more
 * before they enter the plan.
 */
#include "uninstall/st6unst/RemovalPlan.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <iterator>
#include <set>
#include <system_error>

namespace wavelon {

namespace fs = std::filesystem;

namespace {

// removing these last lets a failed run be repeated with the same log and programs
constexpr std::array<const char*, 2> kProgramsBesideLog = {"wavelon-uninstall", "st6unst"};

// Counts path components, the root among them: "/opt/w" gives 3.
std::ptrdiff_t depth(const fs::path& path) { return std::distance(path.begin(), path.end()); }

// "Not a directory" counts as gone too: where a plain file stands in a parent folder's place,
// nothing can lie below it.
bool isGone(const std::error_code& error) {
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

enum class Kind { gone, folder, other, linkOnTheWay, unreadable };

struct Place {
    Kind kind = Kind::gone;
    std::error_code error;  // for unreadable
};

// what lies at `entry` as seen from the held prefix, entering no link on the way
Place look(const HeldPrefix& prefix, const fs::path& entry) {
    // For "bin/w" below the prefix, "bin" is opened step by step and only "w" is looked up in it,
    // so a link as the last component is seen as itself and not followed.
    const fs::path relative = entry.lexically_relative(prefix.path);
    const OpenedFolder parent = openFolder(prefix.folder, relative.parent_path());
    if (parent.error == std::errc::too_many_symbolic_link_levels) return {Kind::linkOnTheWay, {}};
    if (isGone(parent.error)) return {Kind::gone, {}};
    if (parent.error) return {Kind::unreadable, parent.error};
    struct stat status {};
    if (::fstatat(parent.folder.fd(), relative.filename().c_str(), &status, AT_SYMLINK_NOFOLLOW) !=
        0) {
        const std::error_code error(errno, std::generic_category());
        if (isGone(error)) return {Kind::gone, {}};
        // a status that cannot be read still goes to removal, which then reports why
        return {Kind::other, {}};
    }
    return {S_ISDIR(status.st_mode) ? Kind::folder : Kind::other, {}};
}

}  // namespace

RemovalPlan planRemoval(const InstallLog& log, const HeldPrefix& prefix, const fs::path& logPath) {
    RemovalPlan plan;
    plan.prefix = prefix.path;

    // Brought to the same form as the entries, because the two are compared as whole paths below.
    const fs::path logFile = normalisedPath(fs::absolute(logPath));
    std::vector<fs::path> lastPlaces;
    for (const char* name : kProgramsBesideLog) lastPlaces.push_back(logFile.parent_path() / name);
    lastPlaces.push_back(logFile);
    // One slot for each of the last places, so their order holds whatever the order of the log's
    // lines: the two programs, then the log. A slot stays empty when the log does not name its
    // file or the file is gone, and is dropped later.
    std::vector<fs::path> last(lastPlaces.size());

    std::set<fs::path> folders;
    std::vector<DesktopDatabase> databases;
    std::set<fs::path> seen;
    for (const std::string& line : log.entries) {
        const fs::path entry = normalisedPath(line);
        if (!seen.insert(entry).second) continue;
        // Climbs from the entry to just below the prefix: with prefix "/opt/w", the entry
        // "/opt/w/a/b/c" adds "/opt/w/a/b" and "/opt/w/a". This comes before the look, so folders
        // whose files are already gone are still considered.
        for (fs::path folder = entry.parent_path(); strictlyBelow(folder, prefix.path);
             folder = folder.parent_path())
            folders.insert(folder);

        const Place place = look(prefix, entry);
        switch (place.kind) {
            case Kind::gone:
                continue;
            case Kind::linkOnTheWay:
                // Beyond a link the entry could lie outside the prefix, so it is set aside as
                // refused and not listed for removal.
                plan.refused.push_back(line);
                continue;
            case Kind::unreadable:
                plan.unchecked.push_back({line, place.error.message()});
                continue;
            case Kind::folder:
                folders.insert(entry);
                continue;
            case Kind::other:
                break;
        }
        // Databases are equal when their folders are, so several .desktop files in one folder ask
        // for a single refresh.
        if (const auto database = databaseFedBy(entry);
            database && std::find(databases.begin(), databases.end(), *database) == databases.end())
            databases.push_back(*database);
        const auto lastPlace = std::find(lastPlaces.begin(), lastPlaces.end(), entry);
        if (lastPlace != lastPlaces.end())
            last[static_cast<std::size_t>(lastPlace - lastPlaces.begin())] = entry;
        else
            plan.files.push_back(entry);
    }

    std::copy_if(last.begin(), last.end(), std::back_inserter(plan.last),
                 [](const fs::path& path) { return !path.empty(); });
    // a folder counts only where it really is one inside the prefix, not a link
    const auto realFolderInside = [&prefix](const fs::path& folder) {
        // The parents were gathered from the paths' text alone, so this is where a missing folder
        // or a link drops out.
        return look(prefix, folder).kind == Kind::folder;
    };
    std::copy_if(folders.begin(), folders.end(), std::back_inserter(plan.folders),
                 realFolderInside);
    std::copy_if(
        databases.begin(), databases.end(), std::back_inserter(plan.databases),
        [&](const DesktopDatabase& database) { return realFolderInside(database.folder); });
    // Deepest first, since a folder must be empty before it can be removed: "/opt/w/a/b" (5
    // components) comes before "/opt/w/a" (4). Equal depths keep the sorted order of the set.
    std::stable_sort(plan.folders.begin(), plan.folders.end(),
                     [](const fs::path& a, const fs::path& b) { return depth(a) > depth(b); });
    return plan;
}

}  // namespace wavelon
