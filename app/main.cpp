#include "content/content.h"
#include "platform/engine.h"

int main() {
  Engine engine({});
  LaunchGame();
}
