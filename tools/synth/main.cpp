// Turns a score into a WAV file. docs/sound.md describes the scores.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "synth/Render.h"
#include "synth/Wav.h"

namespace {

void Convert(const std::filesystem::path& scoreFile, const std::filesystem::path& wavFile) {
  using namespace tavomi::synth;
  std::ifstream in(scoreFile);
  if (!in) throw std::runtime_error("cannot be read");
  const std::string wav = EncodeWav(Render(ParseScore(in)));

  std::filesystem::create_directories(std::filesystem::absolute(wavFile).parent_path());
  std::ofstream out(wavFile, std::ios::binary);
  if (!(out << wav << std::flush)) throw std::runtime_error("cannot write " + wavFile.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: tavomi-synth IN.score OUT.wav\n";
    return 2;
  }
  try {
    Convert(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << '\n';
    return 1;
  }
}
