#pragma once

#include "platform/core/EventDispatcher.h"

#include <map>
#include <string>
#include <string_view>

namespace qv {

struct Bitmap;

struct GraphRequest {
    std::string path;
    std::string method;
    /// A member that is an object is given as its JSON text.
    std::map<std::string, std::string> members;
    std::string permission;
};

/// What the kit says with an event; a field that does not apply is empty.
struct SocialReport {
    std::string graphPath{};
    std::string response{};
    std::string errorMessage{};
    std::string dialogType{};
};

/// The platform's kit for the social network and for short messages. It owns the login state, and
/// answers every request later, with an event.
class SocialKit : public EventDispatcher {
public:
    using Report = Event<SocialReport>;

    static constexpr Report LOGGED_IN{"loggedIn"};
    static constexpr Report LOGGED_OUT{"loggedOut"};
    static constexpr Report LOGIN_CANCELED{"loginCanceled"};
    static constexpr Report LOGIN_FAILED{"loginFailed"};
    static constexpr Report REQUEST_RESPONSE{"requestResponse"};
    static constexpr Report REQUEST_FAILED{"requestFailed"};
    static constexpr Report PUBLISH_PERMISSION_UPDATED{"publishPermissionUpdated"};
    static constexpr Report PUBLISH_PERMISSION_FAILED{"publishPermissionFailed"};
    static constexpr Report DIALOG_FINISHED{"dialogFinished"};
    static constexpr Report DIALOG_CANCELED{"dialogCanceled"};
    static constexpr Report DIALOG_FAILED{"dialogFailed"};
    static constexpr Report SHEET_FINISHED{"sheetFinished"};
    static constexpr Report SHEET_CANCELED{"sheetCanceled"};
    static constexpr Report SHEET_FAILED{"sheetFailed"};

    /// Needed once, before anything below.
    virtual void create() = 0;

    virtual bool supportsNetwork() const = 0;
    virtual void initNetwork(std::string_view applicationId, std::string_view urlSuffix) = 0;
    virtual bool isLoggedIn() const = 0;
    virtual bool isGranted(std::string_view permission) const = 0;
    virtual void logIn(std::string_view readPermission) = 0;
    virtual void request(const GraphRequest& request) = 0;
    virtual void requestProfile() = 0;

    virtual bool canShowMessageSheet() const = 0;
    /// The picture may be null.
    virtual void showMessageSheet(const std::string& text, const Bitmap* picture) = 0;
};

} // namespace qv
