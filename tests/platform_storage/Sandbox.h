#pragma once

// Runs a piece of a test in a child process, where it may drop its privileges or mount
// a file system of its own without touching the machine's.

#include <functional>
#include <string>

namespace wavelon::testing {

// Runs `body` in a forked child and returns the text it returned; a child that dies
// gives "child failed".
std::string inChild(const std::function<std::string()>& body);

// In the child: mounts a tmpfs of `size` (such as "64k") on `folder`, in a mount
// namespace of its own (and a user namespace where the test is not root). Returns an
// empty text or why it could not.
std::string mountPrivateTmpfs(const std::string& folder, const char* size);

// In the child: leaves root for an unprivileged user, so that permissions count.
// Returns an empty text or why it could not; an unprivileged test has nothing to do.
std::string dropRoot();

}  // namespace wavelon::testing
