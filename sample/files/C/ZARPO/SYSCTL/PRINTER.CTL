HP LaserJet    01CS 1
HP PaintJet    02CS 0
Epson          03CSW0
IBM Proprinter 04CS 0
Proprinter XL  04CSW0
NEC Spinwriter 05 S 0
Toshiba        06CSW0
