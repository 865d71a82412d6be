#include "board/rules/Alphabets.h"

namespace tavomi {
namespace {

constexpr AlphabetLetter kEnglish[] = {
    {U'a', 1, 8.167f}, {U'b', 2, 1.492f}, {U'c', 2, 2.782f}, {U'd', 1, 4.253f}, {U'e', 1, 12.702f},
    {U'f', 2, 2.228f}, {U'g', 2, 2.015f}, {U'h', 1, 6.094f}, {U'i', 1, 6.966f}, {U'j', 3, 0.153f},
    {U'k', 3, 0.772f}, {U'l', 1, 4.025f}, {U'm', 2, 2.406f}, {U'n', 1, 6.749f}, {U'o', 1, 7.507f},
    {U'p', 2, 1.929f}, {U'q', 3, 0.095f}, {U'r', 1, 5.987f}, {U's', 1, 6.327f}, {U't', 1, 9.056f},
    {U'u', 2, 2.758f}, {U'v', 2, 0.978f}, {U'w', 2, 2.36f},  {U'x', 3, 0.15f},  {U'y', 2, 1.974f},
    {U'z', 3, 0.074f},
};

constexpr AlphabetLetter kSpanish[] = {
    {U'a', 1, 12.53f}, {U'b', 2, 1.42f}, {U'c', 2, 4.68f}, {U'd', 1, 5.86f}, {U'e', 1, 13.68f},
    {U'f', 2, 0.69f},  {U'g', 2, 1.01f}, {U'h', 2, 0.7f},  {U'i', 1, 6.25f}, {U'j', 3, 0.44f},
    {U'k', 3, 0.01f},  {U'l', 1, 4.97f}, {U'm', 2, 3.15f}, {U'n', 1, 6.71f}, {U'o', 1, 8.68f},
    {U'p', 2, 2.51f},  {U'q', 2, 0.88f}, {U'r', 1, 6.87f}, {U's', 1, 7.98f}, {U't', 1, 4.63f},
    {U'u', 1, 3.93f},  {U'v', 2, 0.9f},  {U'w', 3, 0.02f}, {U'x', 3, 0.22f}, {U'y', 2, 0.9f},
    {U'z', 3, 0.52f},  {U'ñ', 3, 0.31f},
};

constexpr AlphabetLetter kRussian[] = {
    {U'а', 1, 8.04f},  {U'б', 2, 1.55f}, {U'в', 1, 4.75f}, {U'г', 2, 1.88f}, {U'д', 1, 2.95f},
    {U'е', 1, 8.21f},  {U'ё', 3, 0.22f}, {U'ж', 2, 0.8f},  {U'з', 2, 1.61f}, {U'и', 1, 7.98f},
    {U'й', 2, 1.36f},  {U'к', 1, 3.49f}, {U'л', 1, 4.32f}, {U'м', 1, 3.11f}, {U'н', 1, 6.72f},
    {U'о', 1, 10.61f}, {U'п', 1, 2.82f}, {U'р', 1, 5.38f}, {U'с', 1, 5.71f}, {U'т', 1, 5.83f},
    {U'у', 2, 2.28f},  {U'ф', 3, 0.41f}, {U'х', 2, 1.02f}, {U'ц', 2, 0.58f}, {U'ч', 2, 1.23f},
    {U'ш', 2, 0.55f},  {U'щ', 3, 0.34f}, {U'ъ', 3, 0.03f}, {U'ы', 2, 1.91f}, {U'ь', 1, 4.39f},
    {U'э', 3, 0.31f},  {U'ю', 2, 0.63f}, {U'я', 2, 2.0f},
};

constexpr AlphabetLetter kPortuguese[] = {
    {U'a', 1, 14.81f}, {U'b', 2, 1.05f}, {U'c', 2, 3.24f},  {U'd', 1, 5.09f}, {U'e', 1, 12.88f},
    {U'f', 2, 0.98f},  {U'g', 2, 1.21f}, {U'h', 2, 1.46f},  {U'i', 1, 5.9f},  {U'j', 3, 0.37f},
    {U'k', 3, 0.005f}, {U'l', 2, 3.06f}, {U'm', 1, 4.66f},  {U'n', 1, 4.9f},  {U'o', 1, 10.6f},
    {U'p', 2, 2.43f},  {U'q', 2, 1.22f}, {U'r', 1, 6.73f},  {U's', 1, 7.91f}, {U't', 1, 4.17f},
    {U'u', 1, 4.47f},  {U'v', 2, 1.7f},  {U'w', 3, 0.005f}, {U'x', 3, 0.21f}, {U'y', 3, 0.02f},
    {U'z', 3, 0.47f},  {U'ç', 3, 0.45f},
};

constexpr AlphabetLetter kFrench[] = {
    {U'a', 1, 8.17f}, {U'b', 2, 0.91f}, {U'c', 2, 3.28f}, {U'd', 1, 3.67f}, {U'e', 1, 16.66f},
    {U'f', 2, 1.07f}, {U'g', 2, 0.87f}, {U'h', 2, 0.74f}, {U'i', 1, 7.57f}, {U'j', 2, 0.61f},
    {U'k', 3, 0.05f}, {U'l', 1, 5.45f}, {U'm', 2, 2.97f}, {U'n', 1, 7.06f}, {U'o', 1, 5.83f},
    {U'p', 2, 2.52f}, {U'q', 2, 1.36f}, {U'r', 1, 6.69f}, {U's', 1, 7.95f}, {U't', 1, 7.25f},
    {U'u', 1, 6.43f}, {U'v', 2, 1.84f}, {U'w', 3, 0.07f}, {U'x', 3, 0.43f}, {U'y', 3, 0.13f},
    {U'z', 3, 0.33f}, {U'ç', 3, 0.09f},
};

constexpr AlphabetLetter kGerman[] = {
    {U'a', 1, 6.34f}, {U'b', 2, 2.21f}, {U'c', 2, 2.71f}, {U'd', 1, 4.92f}, {U'e', 1, 15.99f},
    {U'f', 2, 1.8f},  {U'g', 1, 3.02f}, {U'h', 1, 4.11f}, {U'i', 1, 7.6f},  {U'j', 3, 0.27f},
    {U'k', 2, 1.5f},  {U'l', 1, 3.72f}, {U'm', 2, 2.75f}, {U'n', 1, 9.59f}, {U'o', 1, 2.75f},
    {U'p', 2, 1.06f}, {U'q', 3, 0.04f}, {U'r', 1, 7.71f}, {U's', 1, 6.41f}, {U't', 1, 6.43f},
    {U'u', 1, 3.76f}, {U'v', 2, 0.94f}, {U'w', 2, 1.4f},  {U'x', 3, 0.07f}, {U'y', 3, 0.13f},
    {U'z', 2, 1.22f}, {U'ä', 3, 0.54f}, {U'ö', 3, 0.24f}, {U'ü', 2, 0.63f}, {U'ß', 3, 0.15f},
};

constexpr AlphabetLetter kItalian[] = {
    {U'a', 1, 12.39f}, {U'b', 2, 0.93f}, {U'c', 1, 4.5f},  {U'd', 1, 3.74f},  {U'e', 1, 12.05f},
    {U'f', 2, 1.15f},  {U'g', 2, 1.64f}, {U'h', 3, 0.63f}, {U'i', 1, 10.18f}, {U'j', 3, 0.01f},
    {U'l', 1, 6.51f},  {U'm', 2, 2.51f}, {U'n', 1, 6.89f}, {U'o', 1, 9.83f},  {U'p', 2, 3.05f},
    {U'q', 3, 0.5f},   {U'r', 1, 6.37f}, {U's', 1, 4.98f}, {U't', 1, 5.62f},  {U'u', 2, 3.19f},
    {U'v', 2, 2.1f},   {U'w', 3, 0.03f}, {U'y', 3, 0.02f}, {U'z', 2, 1.18f},
};

constexpr std::span<const AlphabetLetter> kAlphabets[] = {kEnglish, kSpanish, kRussian, kPortuguese,
                                                          kFrench,  kGerman,  kItalian};

}  // namespace

std::span<const AlphabetLetter> AlphabetOf(LangCode language) {
  const auto index = static_cast<std::size_t>(language);
  return index < std::size(kAlphabets) ? kAlphabets[index] : std::span<const AlphabetLetter>();
}

bool IsVowel(char32_t letter) {
  constexpr std::u32string_view kVowels = U"aeiouäöüаеёиоуыэюя";
  return kVowels.find(letter) != std::u32string_view::npos;
}

}  // namespace tavomi
