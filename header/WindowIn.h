// Turning X input into event codes and packed key or pointer words.
#ifndef WINDOWIN_H
#define WINDOWIN_H

// Event codes of Windex::checkEvent.
enum WindowEventCode {
    evNone = 0,
    evCharacter = 1,
    evFunctionKey = 2,
    evCursorKey = 3,
    evButtonPress = 8,
    evButtonRelease = 9,
    evPointerMotion = 10
};

// The code of a key press from its unmodified keysym and its text
// (textLength characters); sets keyChar for codes 1 to 3.
int keyEventCode(unsigned long keysym, const char* text, int textLength, int& keyChar);

// Pointer word: button << 24 | x << 12 | y, positions clamped to 0..4095.
int pointerWord(int button, int x, int y);
int pointerButton(int word);
int pointerX(int word);
int pointerY(int word);

#endif
