# The screen-image files of the game, for the program and the web page.
# Each entry: the file name the game asks for, its source below this folder.
set(MORGLUB_SCREEN_IMAGES
  "WN.SCR|screens/WN.SCR.txt"
  "h1.scr|screens/h1.scr.txt"
  "Morglub.pic|pictures/Morglub.pic.txt"
  "KY.SCR|screens/KY.SCR.txt"
  "h2.scr|screens/h2.scr.txt"
  "h3.scr|screens/h3.scr.txt"
  "nam.scr|screens/nam.scr.txt"
  "OP.SCR|screens/OP.SCR.txt"
  "NP.SCR|screens/NP.SCR.txt"
  "in.scr|screens/in.scr.txt"
  "in1.scr|screens/in1.scr.txt"
  "in2.scr|screens/in2.scr.txt"
  "in3.scr|screens/in3.scr.txt"
  "hh.scr|screens/hh.scr.txt"
  "hf.scr|screens/hf.scr.txt"
  "HA.SCR|screens/HA.SCR.txt"
  "end.pic|pictures/end.pic.txt")
