#pragma once
// The credits roll's lines from credits.txt beside the program, UTF-8 text as editors write it
// (with or without the mark at its start that some put there). Every line of text in the file
// is a line of the roll, top to bottom; an empty line (or one of blanks alone, or several of
// them) between two lines of text sets the second further apart, so that the roll shows groups,
// such as a role and the names under it. The roll shows the first kCreditLines lines; the
// characters the bitmap font cannot draw are left out. Without the file the roll stays empty.
void loadCreditLines();
