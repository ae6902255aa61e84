/*
 * Flips the music or the sound setting on a tap and shows the button that matches. The settings in
 * the main model are the only record of the state, and the buttons are redrawn from them.
 */
#include "screens/AudioSwitch.h"

#include "app/Context.h"
#include "app/audio/Music.h"
#include "app/audio/Sounds.h"
#include "progress/MainModel.h"
#include "ui/UiTexturesEnum.h"
#include "ui/buttons/TapButton.h"

namespace qv {

AudioSwitch::AudioSwitch(Context& context, Kind kind, Callback onToggled)
    : c(context), kind_(kind), onToggled_(std::move(onToggled)) {
    using Ui = UiTexturesEnum;
    const bool music = kind == Kind::Music;
    // Both buttons share one handler, since only the visible one can match the current setting.
    const auto onTap = [this] { toggle(); };
    onButton_ = add<TapButton>(c, onTap, music ? Ui::MUSIC_ON_IMG : Ui::SOUND_ON_IMG);
    offButton_ = add<TapButton>(c, onTap, music ? Ui::MUSIC_OFF_IMG : Ui::SOUND_OFF_IMG);
    adjustVisibility();
}

void AudioSwitch::adjustVisibility() {
    const Settings& settings = c.mainModel->settings;
    const bool enabled = kind_ == Kind::Music ? settings.musicEnabled : settings.soundEnabled;
    onButton_->setVisible(enabled);
    offButton_->setVisible(!enabled);
}

void AudioSwitch::toggle() {
    if (kind_ == Kind::Music) {
        c.music->toggle();
    } else {
        c.s->toggleSound();
    }
    // Has to follow the toggle, as it reads the setting back. The callback comes last and so finds
    // the right button showing.
    adjustVisibility();
    if (onToggled_) {
        onToggled_();
    }
}

} // namespace qv
