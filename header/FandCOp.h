// Function-key and cursor-key operations, from the keyboard and from -F / -K.
#ifndef FANDCOP_H
#define FANDCOP_H

void FunctionKeyOperate(int keyChar);
void CursorKeyOperate(int keyChar);

#endif
