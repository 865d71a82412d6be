#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "engine/draw/Artwork.h"

// Draws a picture as a square PNG: tavomi-icon PICTURE.svg SIZE OUT.png
int main(int argc, char** argv) try {
  using namespace tavomi;

  int size = 0;
  const std::string_view sizeText = argc == 4 ? argv[2] : "";
  if (std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size).ec != std::errc() ||
      size <= 0) {
    std::cerr << "Usage: tavomi-icon PICTURE.svg SIZE OUT.png\n";
    return 2;
  }
  std::ifstream file(argv[1]);
  std::ostringstream svg;
  svg << file.rdbuf();
  if (!file) throw std::runtime_error(std::string("cannot read ") + argv[1]);
  return Artwork(svg.str()).Rasterise(size, size).SavePng(argv[3]) ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "tavomi-icon: " << error.what() << '\n';
  return 1;
}
