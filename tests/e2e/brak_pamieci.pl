# One line of 64 MiB, more than a build capped at 32 MiB can hold while it reads it.
binmode STDOUT;
print "1 " x (32 << 20);
print "\n\n";
