#include "platform/desktop/video/GlUploader.h"

#include <GLES2/gl2.h>

namespace qv {

std::unique_ptr<GlUploader> GlUploader::start(GlWindow& window) {
    auto context = window.shareContext();
    if (!context) {
        return nullptr;
    }
    std::unique_ptr<GlUploader> uploader(new GlUploader(std::move(context)));
    GlWindow::SharedContext& shared = *uploader->context_;
    if (!uploader->thread_->submit([&shared] { return shared.makeCurrent(); }).get()) {
        return nullptr;
    }
    return uploader;
}

GlUploader::GlUploader(std::unique_ptr<GlWindow::SharedContext> context)
    : context_(std::move(context)) {
    thread_.emplace(1);
}

GlUploader::~GlUploader() {
    // The one thread takes its work in order, so this comes after every upload.
    thread_->submit([this] { context_->release(); }).wait();
    thread_.reset();
}

std::future<void> GlUploader::submit(std::function<void()> upload) {
    return thread_->submit([upload = std::move(upload)] {
        upload();
        // The window's context may use the texture as soon as its pixels are all there.
        glFinish();
    });
}

} // namespace qv
