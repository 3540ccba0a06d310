/*
 * Looks up clips and effect channels in the manager's tables and passes them to the audio device.
 */
#include "ui/kit/audio/FxManager.h"

#include "platform/ProcessWide.h"

namespace torvek {

using namespace std::chrono_literals;

FxManager& FxManager::Instance() {
    return ProcessWide<FxManager>();
}

void FxManager::PlaySound(int sound, int channel) {
    // The channel is an index into SfxChannels, not a device channel: with the default table, 0
    // plays on device channel 2.
    device->Play(SfxChannels.at(channel), SoundEffects.at(sound));
}

void FxManager::PlayAmbiant(int index) {
    if (index != currentAmbiantIndex) device->Play(AmbiantChannel, AmbiantMusics.at(index));
    currentAmbiantIndex = index;
    device->MixTo(AudioDevice::Snapshot::Ambiant, 2s);
}

void FxManager::PlayMusic(int index) {
    device->Play(BgmChannel, BackgroundMusics.at(index));
    device->MixTo(AudioDevice::Snapshot::Music, 1s);
}

void FxManager::StopMusics() {
    device->Stop(AmbiantChannel);
    device->Stop(BgmChannel);
}

}  // namespace torvek
