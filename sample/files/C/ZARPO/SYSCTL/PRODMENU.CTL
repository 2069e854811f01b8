ULFLEXLIFE^FlexLife       Universal life with flexible premiums and a cash value      
TMLEVEL20 ^Level Term 20  Term insurance with premiums that stay level for 20 years   
