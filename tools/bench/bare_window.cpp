// The floor for start time and memory: SDL alone, showing one picture until it is told to quit.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "desktop/sdl.h"

int main() {
  using desktop::Checked;
  constexpr int kWidth = 1280;
  constexpr int kHeight = 720;

  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = Checked(SDL_CreateWindow("bare", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL));
  SDL_Renderer* renderer = Checked(SDL_CreateRenderer(window, -1, 0));
  SDL_Texture* picture = Checked(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                                   SDL_TEXTUREACCESS_STATIC, kWidth, kHeight));
  // Round brackets ask for a count and a value: 1280 * 720 = 921,600 pixels of one colour.
  const std::vector<SDL_Color> pixels(std::size_t{kWidth} * kHeight, {90, 120, 60, 255});
  // The last argument is the length of a row in bytes, 1280 * 4 = 5120.
  SDL_UpdateTexture(picture, nullptr, pixels.data(), kWidth * sizeof(SDL_Color));
  SDL_RenderCopy(renderer, picture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  // Told only after the picture was presented, and on the unbuffered stderr, so a waiting process
  // hears of it at once.
  std::fputs("shown\n", stderr);

  // Zeroed, so that the loop's first test does not read an unset type. SDL_WaitEvent then sleeps
  // between events.
  SDL_Event event{};
  while (event.type != SDL_QUIT) SDL_WaitEvent(&event);
  SDL_Quit();
  return EXIT_SUCCESS;
}
