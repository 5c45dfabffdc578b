/*
 * Opens a shared library after its dependencies and drops their unwritten read-only pages along
 * the way. The library's ELF file is read for its DT_NEEDED names, and the walk goes down them
 * depth first, with one dlopen and one release pass per library. The set of objects loaded
 * beforehand is taken first and serves twice: its folders are where dependency files are looked
 * for, and its members are left out of the release. Handles of the dependencies stay open until
 * the library itself has been opened, so none is unloaded between stages.
 */
#include "engine/gst/StagedLibraryOpen.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <set>

namespace wavelon {
namespace {

// The ElfW structures have the layout of this process's own word size, so only files of the same
// class can be read through them.
constexpr unsigned char kNativeClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;

// A short read counts as failure, so a caller that goes on has every item filled. A count of zero
// succeeds.
template <typename T>
bool readAt(int fd, off_t offset, T* items, std::size_t count) {
    const auto size = static_cast<ssize_t>(sizeof(T) * count);
    return pread(fd, items, sizeof(T) * count, offset) == size;
}

struct ClosedOnExit {
    int fd;
    ~ClosedOnExit() { close(fd); }
};

// Turns a virtual address, as the dynamic table gives it, into a place in the file. With p_vaddr
// 0x2000, p_offset 0x1000 and p_filesz 0x500, address 0x2100 gives 0x1100. The bound is p_filesz
// because memory beyond it has no bytes in the file.
std::optional<off_t> fileOffsetOf(const std::vector<ElfW(Phdr)>& segments, ElfW(Addr) address) {
    for (const ElfW(Phdr) & segment : segments) {
        if (segment.p_type == PT_LOAD && address >= segment.p_vaddr &&
            address < segment.p_vaddr + segment.p_filesz)
            return static_cast<off_t>(segment.p_offset + (address - segment.p_vaddr));
    }
    return std::nullopt;
}

std::set<std::string> loadedObjectNames() {
    std::set<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            // The main program is reported with an empty name and is left out.
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::set<std::string>*>(data)->insert(info->dlpi_name);
            // Any other value would end the iteration early.
            return 0;
        },
        &names);
    return names;
}

// the folders the loaded libraries came from, where their fellows are found too
std::vector<std::string> libraryFolders(const std::set<std::string>& loaded) {
    std::vector<std::string> folders;
    for (const std::string& name : loaded) {
        const std::size_t slash = name.rfind('/');
        // Skips names without a folder, such as the kernel's vdso, and files directly under the
        // root.
        if (slash == std::string::npos || slash == 0) continue;
        std::string folder = name.substr(0, slash);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(std::move(folder));
    }
    return folders;
}

// pages the loader wrote into its read-only segments must stay as they are
bool hasTextRelocations(const dl_phdr_info& info) {
    for (int i = 0; i < info.dlpi_phnum; ++i) {
        if (info.dlpi_phdr[i].p_type != PT_DYNAMIC) continue;
        const auto* entry =
            reinterpret_cast<const ElfW(Dyn)*>(info.dlpi_addr + info.dlpi_phdr[i].p_vaddr);
        // The flag has two spellings, an entry of its own or a bit in DT_FLAGS, so both are looked
        // for.
        for (; entry->d_tag != DT_NULL; ++entry) {
            if (entry->d_tag == DT_TEXTREL) return true;
            if (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL)) return true;
        }
    }
    return false;
}

// Whether a page of [begin, end) was written (a copy of the file's page of its own):
// giving that back would bring the file's page back in its place. Unknown counts as yes,
// and so does a page in swap, which only a written copy can be.
bool holdsWrittenPages(int pagemap, ElfW(Addr) begin, ElfW(Addr) end, ElfW(Addr) page) {
    // Pagemap holds one 64-bit entry per page, so with 4096-byte pages address 0x10000 is entry
    // 16, at byte 128. These bits tell whether the page is in memory, in swap, or still the file's
    // own.
    constexpr std::uint64_t kPresent = std::uint64_t{1} << 63;
    constexpr std::uint64_t kSwapped = std::uint64_t{1} << 62;
    constexpr std::uint64_t kFileOrShared = std::uint64_t{1} << 61;
    std::vector<std::uint64_t> entries((end - begin) / page);
    if (pagemap < 0 || !readAt(pagemap, static_cast<off_t>(begin / page * sizeof(std::uint64_t)),
                               entries.data(), entries.size()))
        return true;
    // A page neither present nor swapped has no copy to lose and does not count as written.
    return std::any_of(entries.begin(), entries.end(), [](std::uint64_t entry) {
        return (entry & kSwapped) || ((entry & kPresent) && !(entry & kFileOrShared));
    });
}

// Bundles what the iteration callback needs, since it gets a single pointer. The set is only
// referenced and must outlive the iteration.
struct Release {
    const std::set<std::string>& kept;
    int pagemap;
};

// Code and read-only data of every library file not in `kept`: private file pages never
// written, so the kernel reads them again from the file when they are touched.
void giveBackCleanPages(const std::set<std::string>& kept) {
    // If this open fails, the descriptor is negative, holdsWrittenPages answers yes for each
    // range, and nothing is given back.
    Release release{kept, open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC)};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            const auto& [keep, pagemap] = *static_cast<const Release*>(data);
            if (!info->dlpi_name || info->dlpi_name[0] != '/' || keep.count(info->dlpi_name) ||
                hasTextRelocations(*info))
                return 0;
            const auto page = static_cast<ElfW(Addr)>(sysconf(_SC_PAGESIZE));
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                // Writable segments hold relocated pointers and changed variables, which a fresh
                // read from the file would undo.
                if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W)) continue;
                const ElfW(Addr) start = info->dlpi_addr + segment.p_vaddr;
                // Rounds inwards to whole pages, so that bytes sharing an edge page with something
                // else stay. With 0x1000-byte pages, a start of 0x1234 and a size of 0x3000 give
                // 0x2000 to 0x4000, two pages.
                const ElfW(Addr) begin = (start + page - 1) / page * page;
                const ElfW(Addr) end = (start + segment.p_memsz) / page * page;
                // The comparison comes first because the unsigned difference would wrap for a
                // segment without a whole page.
                if (end > begin && !holdsWrittenPages(pagemap, begin, end, page))
                    madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
            }
            return 0;
        },
        &release);
    if (release.pagemap >= 0) close(release.pagemap);
}

// State shared by the whole recursion. `kept` is not extended as libraries open, so those opened
// in earlier stages are released again in later ones.
struct Stages {
    std::vector<std::string> folders;
    std::set<std::string> kept;
    std::set<std::string> visited;
    std::vector<void*> handles;
};

// RTLD_NOLOAD gives a handle only for a library already in the process. That handle counts as a
// reference, so it is closed again.
bool alreadyLoaded(const std::string& name) {
    void* handle = dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (!handle) return false;
    dlclose(handle);
    return true;
}

// The result is used only for reading DT_NEEDED names; dlopen still gets the plain name and does
// its own search.
std::string fileOf(const std::string& name, const std::vector<std::string>& folders) {
    if (name.find('/') != std::string::npos) return name;
    for (const std::string& folder : folders) {
        std::string path = folder + '/' + name;
        if (access(path.c_str(), R_OK) == 0) return path;
    }
    return {};
}

// the dependencies first, each in a stage of its own; a library whose file is not found
// here is left to the loader, with its dependencies in the same stage
void openDependenciesOf(const std::string& name, Stages& stages) {
    const std::string path = fileOf(name, stages.folders);
    if (path.empty()) return;
    for (const std::string& needed : neededLibraries(path)) {
        // The name is marked before descending, so libraries that need each other do not recurse
        // forever and a shared dependency is handled once.
        if (!stages.visited.insert(needed).second || alreadyLoaded(needed)) continue;
        openDependenciesOf(needed, stages);
        // RTLD_NOW makes the loader write its relocations here, before the pages are checked. A
        // failure is passed over; the dlopen of the library itself decides the outcome.
        if (void* handle = dlopen(needed.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            stages.handles.push_back(handle);
            giveBackCleanPages(stages.kept);
        }
    }
}

}  // namespace

std::vector<std::string> neededLibraries(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    const ClosedOnExit closer{fd};
    ElfW(Ehdr) header{};
    // The entry size must match because the program headers are read as one array of ElfW(Phdr).
    if (!readAt(fd, 0, &header, 1) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != kNativeClass || header.e_phentsize != sizeof(ElfW(Phdr)))
        return {};
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    if (!readAt(fd, static_cast<off_t>(header.e_phoff), segments.data(), segments.size()))
        return {};
    const auto dynamic = std::find_if(segments.begin(), segments.end(),
                                      [](const ElfW(Phdr) & s) { return s.p_type == PT_DYNAMIC; });
    if (dynamic == segments.end()) return {};
    std::vector<ElfW(Dyn)> entries(dynamic->p_filesz / sizeof(ElfW(Dyn)));
    if (!readAt(fd, static_cast<off_t>(dynamic->p_offset), entries.data(), entries.size()))
        return {};
    ElfW(Addr) strings = 0;
    std::size_t stringsSize = 0;
    // Names are offsets into the string table, whose own entry may come later, so they are
    // collected first and looked up afterwards.
    std::vector<std::size_t> names;
    for (const ElfW(Dyn) & entry : entries) {
        if (entry.d_tag == DT_NULL) break;
        if (entry.d_tag == DT_STRTAB) strings = entry.d_un.d_ptr;
        if (entry.d_tag == DT_STRSZ) stringsSize = entry.d_un.d_val;
        if (entry.d_tag == DT_NEEDED) names.push_back(entry.d_un.d_val);
    }
    const std::optional<off_t> stringsOffset = fileOffsetOf(segments, strings);
    if (!stringsOffset || stringsSize == 0) return {};
    std::string table(stringsSize, '\0');
    // The closing zero byte guarantees that a string starting anywhere inside the table also ends
    // inside it.
    if (!readAt(fd, *stringsOffset, table.data(), table.size()) || table.back() != '\0') return {};
    std::vector<std::string> needed;
    for (const std::size_t name : names) {
        if (name < table.size()) needed.emplace_back(table.c_str() + name);
    }
    return needed;
}

// With an empty set, no library is exempt by name.
void giveBackCleanLibraryPages() { giveBackCleanPages({}); }

void* openLibraryInStages(const std::string& name, const std::function<void(void*)>& firstUse) {
    Stages stages;
    // Must be taken before anything is opened, or the new libraries would count as kept.
    stages.kept = loadedObjectNames();
    stages.folders = libraryFolders(stages.kept);
    if (!alreadyLoaded(name)) openDependenciesOf(name, stages);
    // When this fails, the steps below still run, so the dependencies opened for it are closed
    // again.
    void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library && firstUse) firstUse(library);
    // binding the library itself read the symbol tables of its dependencies again
    giveBackCleanPages(stages.kept);
    // the library holds its dependencies from here on
    for (void* handle : stages.handles) dlclose(handle);
    return library;
}

}  // namespace wavelon
