#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"

namespace torvek {

// Plays clips by resource path on numbered channels. The default device is silent: the game ships no sounds.
class AudioDevice {
public:
    enum class Snapshot { Ambiant, Music };

    virtual ~AudioDevice() = default;
    virtual void Play(int /*channel*/, std::string_view /*clip*/) {}
    virtual void Stop(int /*channel*/) {}
    virtual void MixTo(Snapshot, Clock::Milliseconds /*transition*/) {}
};

// Sound effects, ambient sound and music. An index that names no clip or channel throws.
class FxManager {
public:
    enum Sound {
        SWORD_ATTACK,
        ATTACK_FAILURE,
        VICTORY,
        MONSTER_APPEARS,
        CLICK,
        CLICK_BACK,
        FIRECAMP,
        DRAW_SWORD,
        LEVEL_UP,
        LOOT,
        TRAP,
        DEATH
    };

    static constexpr int AmbiantChannel = 0;
    static constexpr int BgmChannel = 1;

    static FxManager& Instance();

    void PlaySound(int sound, int channel);
    void PlayAmbiant(int index);  // does not restart the one that is playing
    void PlayMusic(int index);
    void StopMusics();

    std::shared_ptr<AudioDevice> device = std::make_shared<AudioDevice>();
    std::vector<int> SfxChannels{2, 3, 4};
    std::vector<std::string> SoundEffects;
    std::vector<std::string> AmbiantMusics;
    std::vector<std::string> BackgroundMusics;

private:
    int currentAmbiantIndex = -1;
};

}  // namespace torvek
