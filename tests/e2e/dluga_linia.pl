# One line of 64 MiB: four numbers around junk that cleaning removes whole (letters, commas,
# full stops, tabs, plus signs, NUL, code page 852 letters), then ENTER.
binmode STDOUT;
print "3 1 2";
print "ab\t,.\xa5\0+" x (8 << 20);
print " -5\n\n";
