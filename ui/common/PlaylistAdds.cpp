/*
 * Hands a file list to the context's add queue as a job, after creating both list windows through
 * the registry so that they exist before the job is queued.
 */
#include "ui/common/PlaylistAdds.h"

#include "core/PlaylistAddJob.h"
#include "ui/AppContext.h"

namespace wavelon {

void ensureListWindows(AppContext& context) {
    context.windows().window(WindowId::frmlist);
    context.windows().window(WindowId::frmlist2);
}

AddQueue& addQueue(AppContext& context) {
    ensureListWindows(context);
    return context.adds();
}

void addToPlaylist(AppContext& context, const FileList& files, bool onlySelected,
                   std::function<void()> done) {
    addQueue(context).add(std::make_unique<PlaylistAddJob>(context.playlist(), files, onlySelected),
                          std::move(done));
}

}  // namespace wavelon
