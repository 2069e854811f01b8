UL^Universal.
TM  ^Term   .
