;Language: Uzbek (1091)
;Krossword's own Uzbek (Latin) texts for the pages of the setup program and the uninstaller.

!insertmacro LANGFILE "Uzbek" = "O'zbekcha" "O'zbekcha"

!ifdef MUI_WELCOMEPAGE
  ${LangFileString} MUI_TEXT_WELCOME_INFO_TITLE "$(^NameDA) o'rnatish dasturiga xush kelibsiz"
  ${LangFileString} MUI_TEXT_WELCOME_INFO_TEXT "Bu dastur kompyuteringizga $(^NameDA) o'yinini va to'plam muharririni barcha foydalanuvchilar uchun o'rnatadi.$\r$\n$\r$\nO'rnatishdan oldin Krossword ochiq bo'lsa, uni yoping.$\r$\n$\r$\n$_CLICK"
!endif

!ifdef MUI_UNWELCOMEPAGE
  ${LangFileString} MUI_UNTEXT_WELCOME_INFO_TITLE "$(^NameDA)ni o'chirish dasturiga xush kelibsiz"
  ${LangFileString} MUI_UNTEXT_WELCOME_INFO_TEXT "Bu dastur $(^NameDA)ni kompyuteringizdan o'chiradi.$\r$\n$\r$\nO'chirishdan oldin $(^NameDA) yopilganiga ishonch hosil qiling.$\r$\n$\r$\n$_CLICK"
!endif

!ifdef MUI_LICENSEPAGE
  ${LangFileString} MUI_TEXT_LICENSE_TITLE "Litsenziya shartnomasi"
  ${LangFileString} MUI_TEXT_LICENSE_SUBTITLE "$(^NameDA) o'rnatilishidan oldin litsenziya shartlarini o'qib chiqing."
  ${LangFileString} MUI_INNERTEXT_LICENSE_BOTTOM "Shartlarga rozi bo'lsangiz, $\"Roziman$\" tugmasini bosing. $(^NameDA) faqat shartlarga rozi bo'lsangiz o'rnatiladi."
  ${LangFileString} MUI_INNERTEXT_LICENSE_BOTTOM_CHECKBOX "Shartlarga rozi bo'lsangiz, pastdagi belgini qo'ying. $(^NameDA) faqat shartlarga rozi bo'lsangiz o'rnatiladi. $_CLICK"
  ${LangFileString} MUI_INNERTEXT_LICENSE_BOTTOM_RADIOBUTTONS "Shartlarga rozi bo'lsangiz, pastdagi birinchi javobni tanlang. $(^NameDA) faqat shartlarga rozi bo'lsangiz o'rnatiladi. $_CLICK"
!endif

!ifdef MUI_LICENSEPAGE | MUI_UNLICENSEPAGE
  ${LangFileString} MUI_INNERTEXT_LICENSE_TOP "Matnning qolganini ko'rish uchun Page Down tugmasini bosing."
!endif

!ifdef MUI_DIRECTORYPAGE
  ${LangFileString} MUI_TEXT_DIRECTORY_TITLE "O'rnatish papkasini tanlang"
  ${LangFileString} MUI_TEXT_DIRECTORY_SUBTITLE "$(^NameDA) qaysi papkaga o'rnatilishini tanlang."
!endif

!ifdef MUI_INSTFILESPAGE
  ${LangFileString} MUI_TEXT_INSTALLING_TITLE "O'rnatilmoqda"
  ${LangFileString} MUI_TEXT_INSTALLING_SUBTITLE "$(^NameDA) o'rnatilmoqda, biroz kuting."
  ${LangFileString} MUI_TEXT_FINISH_TITLE "O'rnatish tugadi"
  ${LangFileString} MUI_TEXT_FINISH_SUBTITLE "O'rnatish muvaffaqiyatli tugadi."
  ${LangFileString} MUI_TEXT_ABORT_TITLE "O'rnatish to'xtatildi"
  ${LangFileString} MUI_TEXT_ABORT_SUBTITLE "O'rnatish oxiriga yetmadi."
!endif

!ifdef MUI_UNINSTFILESPAGE
  ${LangFileString} MUI_UNTEXT_UNINSTALLING_TITLE "O'chirilmoqda"
  ${LangFileString} MUI_UNTEXT_UNINSTALLING_SUBTITLE "$(^NameDA) o'chirilmoqda, biroz kuting."
  ${LangFileString} MUI_UNTEXT_FINISH_TITLE "O'chirish tugadi"
  ${LangFileString} MUI_UNTEXT_FINISH_SUBTITLE "O'chirish muvaffaqiyatli tugadi."
  ${LangFileString} MUI_UNTEXT_ABORT_TITLE "O'chirish to'xtatildi"
  ${LangFileString} MUI_UNTEXT_ABORT_SUBTITLE "O'chirish oxiriga yetmadi."
!endif

!ifdef MUI_FINISHPAGE
  ${LangFileString} MUI_TEXT_FINISH_INFO_TITLE "$(^NameDA) o'rnatildi"
  ${LangFileString} MUI_TEXT_FINISH_INFO_TEXT "$(^NameDA) kompyuteringizga o'rnatildi.$\r$\n$\r$\nO'rnatish dasturini yopish uchun $\"Tugatish$\" tugmasini bosing."
  ${LangFileString} MUI_TEXT_FINISH_INFO_REBOOT "$(^NameDA) o'rnatilishini tugatish uchun kompyuterni qayta ishga tushirish kerak. Hozir qayta ishga tushirilsinmi?"
!endif

!ifdef MUI_UNFINISHPAGE
  ${LangFileString} MUI_UNTEXT_FINISH_INFO_TITLE "$(^NameDA) o'chirildi"
  ${LangFileString} MUI_UNTEXT_FINISH_INFO_TEXT "$(^NameDA) kompyuteringizdan o'chirildi.$\r$\n$\r$\nO'chirish dasturini yopish uchun $\"Tugatish$\" tugmasini bosing."
  ${LangFileString} MUI_UNTEXT_FINISH_INFO_REBOOT "$(^NameDA) o'chirilishini tugatish uchun kompyuterni qayta ishga tushirish kerak. Hozir qayta ishga tushirilsinmi?"
!endif

!ifdef MUI_FINISHPAGE | MUI_UNFINISHPAGE
  ${LangFileString} MUI_TEXT_FINISH_REBOOTNOW "Ha, hozir qayta ishga tushirilsin"
  ${LangFileString} MUI_TEXT_FINISH_REBOOTLATER "Yo'q, keyinroq o'zim qayta ishga tushiraman"
  ${LangFileString} MUI_TEXT_FINISH_RUN "$(^NameDA)ni &ishga tushirish"
  ${LangFileString} MUI_TEXT_FINISH_SHOWREADME "&Qo'llanmani ko'rsatish"
  ${LangFileString} MUI_BUTTONTEXT_FINISH "&Tugatish"
!endif

!ifdef MUI_UNCONFIRMPAGE
  ${LangFileString} MUI_UNTEXT_CONFIRM_TITLE "$(^NameDA)ni o'chirish"
  ${LangFileString} MUI_UNTEXT_CONFIRM_SUBTITLE "$(^NameDA) kompyuteringizdan o'chiriladi. O'qituvchilarning va kompyuterning to'plamlari qoladi."
!endif

!ifdef MUI_ABORTWARNING
  ${LangFileString} MUI_TEXT_ABORTWARNING "$(^Name) o'rnatilishini to'xtatmoqchimisiz?"
!endif

!ifdef MUI_UNABORTWARNING
  ${LangFileString} MUI_UNTEXT_ABORTWARNING "$(^Name) o'chirilishini to'xtatmoqchimisiz?"
!endif
