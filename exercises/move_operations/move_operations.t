The program first says whether moving a Label can throw, as a growing vector
asks. It then puts three labels into a vector that grows three times, to
room for one, two and four labels: the target makes one buffer for each
label and nothing more, as the vector moves the labels it holds into its
larger room. `Label taken(std::move(labels[0]))` takes the buffer of "Ann"
and leaves `labels[0]` empty, and a moved-from label can be given a new
text; a label moved into itself keeps its own; and the buffer that a move
assignment replaces is released: by the time a label moved from by
assignment ends, the program has released the text that `taken` held (a move
assignment may release it at once, or hand it to the label it came from).
The vector's labels end in an order that is the standard library's to
choose, which the lines marked (re) allow.

The program runs once, on its own, so that a crash would show here, and its
output is kept in the file `output`, as UTF-8:

  $ move_operations > raw
  $ iconv -c -f "$TRACE_ENCODING" -t UTF-8 < raw > output

How often each line is written:

  $ sort output | uniq -c
        1 -- Label taken(std::move(labels[0]));
        1 -- labels[0] = Label("Dee");
        1 -- taken = std::move(taken);
        1 -- the end of taken and of labels
        1 -- three labels into a vector that grows
        1 -- { Label last("Eve"); taken = std::move(last); }
        1 delete[] of Ann
        1 delete[] of Bob
        1 delete[] of Cy
        1 delete[] of Dee
        1 delete[] of Eve
        1 labels[0] holds "", taken holds Ann
        1 moving a Label cannot throw: true, moving into one: true
        1 new char[] for Ann
        1 new char[] for Bob
        1 new char[] for Cy
        1 new char[] for Dee
        1 new char[] for Eve
        1 taken holds Ann
        1 taken holds Eve

And line by line:

  $ cat output
  moving a Label cannot throw: true, moving into one: true
  -- three labels into a vector that grows
  new char[] for Ann
  new char[] for Bob
  new char[] for Cy
  -- Label taken(std::move(labels[0]));
  labels[0] holds "", taken holds Ann
  -- labels[0] = Label("Dee");
  new char[] for Dee
  -- taken = std::move(taken);
  taken holds Ann
  -- { Label last("Eve"); taken = std::move(last); }
  new char[] for Eve
  delete[] of Ann
  taken holds Eve
  -- the end of taken and of labels
  delete[] of Eve
  delete\[\] of (Dee|Cy) (re)
  delete[] of Bob
  delete\[\] of (Cy|Dee) (re)
