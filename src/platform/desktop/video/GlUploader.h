#pragma once

#include "platform/desktop/WorkerPool.h"
#include "platform/desktop/video/GlWindow.h"

#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace qv {

/// A thread of its own that fills textures through a context sharing them with the window's, so
/// that the window's thread goes on meanwhile.
class GlUploader final {
public:
    /// Nothing where the window can share no context with another thread.
    static std::unique_ptr<GlUploader> start(GlWindow& window);
    /// Finishes every upload asked for.
    ~GlUploader();
    GlUploader(const GlUploader&) = delete;
    GlUploader& operator=(const GlUploader&) = delete;

    /// The work runs with the shared context current, after all that was asked for before it;
    /// once the future is ready, what it did is seen by every context.
    std::future<void> submit(std::function<void()> upload);

private:
    explicit GlUploader(std::unique_ptr<GlWindow::SharedContext> context);

    std::unique_ptr<GlWindow::SharedContext> context_;
    std::optional<WorkerPool> thread_;
};

} // namespace qv
