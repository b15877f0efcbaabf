// Run before main in the node builds: the standard streams are terminals only where node says
// they are (Emscripten's raw node file system calls all three terminals), so that the program
// writes code page 852 into a pipe and converts to UTF-8 only for a terminal, as on Linux.
Module['preRun'] = [function () {
  var tty = require('tty');
  var utworzStrumienie = FS.createStandardStreams;
  FS.createStandardStreams = function () {
    utworzStrumienie();
    for (var fd = 0; fd < 3; fd++) FS.streams[fd].tty = tty.isatty(fd);
  };
}];
