/*
 * Sounds a short square wave through SDL, opening the device at a beep and closing it at the first
 * quiet update more than two seconds later. If opening fails once, it is not tried again.
 */
#include "host/displays/speaker.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <utility>

#include "platform/descriptor.h"

namespace zarpo::host {
namespace {

constexpr int kSampleRate = 22050, kPitch = 882;
constexpr std::int16_t kLoudness = 2500;
constexpr std::chrono::seconds kHoldTime{2};

SDL_AudioDeviceID OpenDevice() {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  const SDL_AudioSpec format{
      .freq = kSampleRate, .format = AUDIO_S16SYS, .channels = 1, .samples = 512};
  return SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
}

// The sound library writes a page of errors when there is no sound card.
SDL_AudioDeviceID OpenDeviceQuietly() {
  const Descriptor error_output(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0));
  const Descriptor nothing(open("/dev/null", O_WRONLY | O_CLOEXEC));
  // Redirecting the descriptor itself also silences libraries that write to it directly; the saved
  // copy restores it afterwards.
  dup2(nothing.number(), STDERR_FILENO);
  const SDL_AudioDeviceID device = OpenDevice();
  dup2(error_output.number(), STDERR_FILENO);
  return device;
}

void PlaySquareWave(SDL_AudioDeviceID device) {
  std::array<std::int16_t, kSampleRate / 8> samples;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // A full wave is 22050 / 882 = 25 samples: the integer division gives 0 for samples 0 to 12
    // and 1 for 13 to 24.
    samples[i] = i * 2 * kPitch / kSampleRate % 2 == 0 ? kLoudness : -kLoudness;
  }
  // A new beep replaces what is left of the last one instead of queueing behind it.
  SDL_ClearQueuedAudio(device);
  SDL_QueueAudio(device, samples.data(), sizeof samples);
  // SDL opens devices paused.
  SDL_PauseAudioDevice(device, 0);
}

}  // namespace

void Speaker::Update(bool beep) {
  if (beep && !missing_) {
    if (device_ == 0) device_ = OpenDeviceQuietly();
    missing_ = device_ == 0;
    if (!missing_) PlaySquareWave(device_);
    last_beep_ = Clock::now();
  } else if (Clock::now() > last_beep_ + kHoldTime) {
    Release();
  }
}

void Speaker::Release() {
  if (device_ != 0) SDL_CloseAudioDevice(std::exchange(device_, 0));
}

}  // namespace zarpo::host
