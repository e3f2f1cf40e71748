<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>عند إعداد الخادم الوكيل باستخدام برنامج نصي للتكوين التلقائي، يجب تحديد برنامج نصي. أدخل عنوان URL وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>خطأ في تطبيق إعدادات الخادم الوكيل</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>نوع الخطأ: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>معرّف الجلسة</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>تسجيل الدخول باستخدام Google</translation>
    </message>
    <message>
        <source>v%1.%2</source>
        <translation>v%1.%2</translation>
    </message>
    <message>
        <source> - %1 / %2</source>
        <translation> - %1 / %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>هل تحتاج إلى مساعدة؟</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>حل من &lt;b&gt;Orbano&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>الجلسة</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>العناصر المشتركة</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>قلم</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ممحاة</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>لقطة</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>يشرف معلّم على هذه الجلسة</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>يمكنك التحكم في شاشة العرض الرئيسية من هنا</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>دعوة</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>التحكم عن بُعد</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>في انتظار: %1</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>ستظهر الشاشة المشتركة هنا</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>تُعرض حاليًا شاشة %1 على شاشة العرض الرئيسية في القاعة</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>إيقاف العرض</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>السبورة البيضاء</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>يظهر عدة مشاركين على شاشة العرض الرئيسية</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>الصوت والفيديو</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>الدفق</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>كتم صوت هذا الجهاز أثناء مشاركة الشاشة</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>عند التمكين، سيتم كتم صوت هذا الجهاز أثناء مشاركة الشاشة. وسيستمر إخراج أي صوت عبر شاشة العرض الرئيسية.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>التحكم باللمس</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>قم بتمكين التحكم باللمس لتتمكن من التحكم في جهازك من شاشة العرض الرئيسية.</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>معدل إطارات مرتفع</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>عند التمكين، يقوم هذا الجهاز بالدفق بمعدل إطارات أعلى.</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>ملاحظة: يجب تحديث التطبيق على شاشة العرض الرئيسية إلى أحدث إصدار.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>الخادم الوكيل</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>حدد جودة الدفق:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>بدون خادم وكيل</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>نوع الخادم الوكيل</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>عنوان المضيف</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>يتوفر إصدار جديد</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>يتوفر الآن %1 %2 (%3 %4) - الإصدار المثبت لديك هو %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>ذكّرني لاحقًا</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>المؤشر</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>جارٍ مغادرة الجلسة...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>هل تريد بالتأكيد مغادرة هذه الجلسة الآن؟</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>يمكنك الانضمام مرة أخرى باستخدام معرّف الجلسة إلى أن تنتهي الجلسة. يُرجى تنزيل أي عناصر مشتركة تحتاج إليها قبل المغادرة.</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>مغادرة الجلسة</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>إنهاء %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>هل تريد بالتأكيد مغادرة هذه الجلسة وإنهاء %1؟</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 يقدّم العرض</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>مشاركة شاشتي</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>شارك شاشتك</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>المشاركون</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>عرض الشبكة</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>اعرض ما يصل إلى %1 من المشاركين على شاشة العرض الرئيسية في الوقت نفسه.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>إزالة مشارك</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>هل تريد بالتأكيد إزالة %1 من الجلسة؟</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>لا يمكن استخدام عرض الشبكة أثناء تفعيل التحكم عن بُعد.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>لفتح عرض الشبكة، يجب إيقاف التحكم في شاشة العرض الرئيسية.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>مقاطع الفيديو</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>الروابط</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>جارٍ الرفع...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>مشاركة ملف</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>مشاركة رابط</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>مشاركة الوسائط</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>الصور ومقاطع الفيديو</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>حاول مرة أخرى</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>مستند</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>أرشيف</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>صوت</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>تم تنزيل %1</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>تمت دعوتك لتقديم العرض</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>دعاك أحد الأشخاص إلى مشاركة شاشتك على شاشة العرض الرئيسية في قاعة الجلسة.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>ماذا تريد أن تفعل؟</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>تمت دعوتك للمشاركة</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>دعاك أحد الأشخاص إلى مشاركة شاشتك على شاشة العرض الرئيسية.</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>تُعرض شاشتك ضمن الشبكة على شاشة العرض الرئيسية</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;أداء أسرع وأكثر استقرارًا&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>تم ضبط جودة الدفق على 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;جودة أعلى، قد تبطئ الأداء&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>تم ضبط جودة الدفق على 1080p</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>تُعرض شاشتك على شاشة العرض الرئيسية في القاعة</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>لم يوافق المشرف على عرض شاشتك</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>شارك شاشتك على شاشة العرض الرئيسية</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>شارك شاشتك ضمن الشبكة على شاشة العرض الرئيسية</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>بدء العرض</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>أوقف البث للانضمام إلى جلسة أخرى</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>أوقف البث لمغادرة الجلسة</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>لقد أوقفت العرض</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>تغيير اللغة (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>سيتم تعيين لغة التطبيق إلى %1. يُرجى الضغط على &quot;تطبيق&quot; لتأكيد هذا التغيير.</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>اختيار اللغة:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>وصلت الجلسة إلى الحد الأقصى لعدد المشاركين.</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>لا تدعم شاشة العرض الرئيسية تسجيل دخول المعلّم.</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>تعذّر تأكيد تسجيل دخولك. يُرجى تسجيل الدخول مرة أخرى.</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>تم رفض تسجيل الدخول</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>غير مسموح لحسابك بالإشراف على هذه الجلسة.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>مشكلة في الاتصال</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>انقطع الاتصال بشاشة العرض الرئيسية.</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>حدث خطأ غير متوقع. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>وضع المشرف قيد التشغيل</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>نحتاج إلى إذنك</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>لتمكين إذن التقاط الشاشة، انتقل إلى الإعدادات - الأمان والخصوصية...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>حسنًا، فهمت</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>اسمح بالوصول إلى الشبكة المحلية للعثور على شاشات العرض القريبة.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>السماح</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>سيسمح لك المشرف بالدخول قريبًا</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>اختر ما تريد مشاركته</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>الشاشة بالكامل</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>الشاشة</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>النافذة (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>سيتم بث شاشتك على شاشة العرض الرئيسية.</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>شاشات العرض المتاحة</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>عدد شاشات العرض التي تم العثور عليها بالقرب منك: &lt;b&gt;1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>عدد شاشات العرض التي تم العثور عليها بالقرب منك: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>انضمام</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>اعرض ما يصل إلى %1 من المشاركين على شاشة العرض الرئيسية.</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>يتيح لك وضع المشرف الموافقة على ما يُعرض على شاشة العرض الرئيسية.</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>حدّث شاشة العرض الرئيسية لاستخدام وضع المشرف.</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>حدّث شاشة العرض الرئيسية للإشراف على هذه الجلسة.</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>لا تدعم شاشة العرض هذه الاتصالات غير المحدودة بعد.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>موافقة</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>رفض</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>في انتظار الموافقة</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>اتصل بالجلسة لمشاركة شاشتك.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>تحكّم في جلستك</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>ادعُ المشاركين إلى المشاركة وتولَّ التحكم في جلستك</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>مثال: أحمد علي</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>تسجيل الدخول كمعلّم</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>أدخل المعرّف الظاهر على شاشة العرض الرئيسية</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>يُرجى إدخال اسم، يمكن أن يكون أي اسم تريده</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>لا أحد يقدّم عرضًا الآن</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>انتظر قليلًا، أو كن أول من يقدّم عرضًا...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>دعوة مشارك</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>جارٍ عرض الشاشة...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(أنت)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>تم تمكين عرض الشبكة</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>اكتشاف الإعدادات تلقائيًا</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>استخدام برنامج نصي للتكوين التلقائي</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>إعداد الخادم الوكيل يدويًا</translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation>عنوان URL للبرنامج النصي</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>إذا كان الخادم الوكيل يتطلب كلمة مرور:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>معلمات الخادم الوكيل غير مكتملة</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>عند إعداد الخادم الوكيل يدويًا، يكون الحقلان &quot;عنوان المضيف&quot; و&quot;المنفذ&quot; مطلوبين. يُرجى إدخال تفاصيل الخادم الوكيل والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>عند إعداد الخادم الوكيل يدويًا، تأكد من إدخال اسم المستخدم وكلمة المرور. يُرجى التحقق والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>تم بنجاح</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>تم تعيين الخادم الوكيل بنجاح.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>هل تريد تنزيله الآن؟</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>لن يستغرق ذلك سوى دقيقة...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>تنزيل التحديث</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>جارٍ تنزيل التحديث...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>هذا التحديث مطلوب: لا يمكن استخدام العميل حتى يتم تثبيته.</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>تم تنزيل التحديث والتحقق منه.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>تثبيت التحديث</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>تعذّر تنزيل التحديث</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>يتوفر تحديث</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>يتوفر تحديث لعميل solitra الخاص بـ %1. يُرجى زيارة %2 للحصول على أحدث إصدار.</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>يقدّم شخص آخر العرض حاليًا. انقر على &quot;تولي تقديم العرض&quot; إذا كنت تريد تولي التحكم ومشاركة شاشتك على شاشة العرض الرئيسية في قاعة الاجتماعات.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>تولي تقديم العرض</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>الخروج من عرض الشبكة</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>تمت الإضافة إلى الشبكة</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>ملاحظة: عند دعوة شخص ما إلى المشاركة، سيتم إنهاء كل ما هو نشط على شاشة العرض الرئيسية.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>ادعُ مشاركًا إلى مشاركة شاشته.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>أكّد اتصالك</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>يجب تأكيد اتصالك على شاشة العرض الرئيسية قبل أن تتمكن من التحكم في هذه الجلسة.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>عيّن نفسك مشرفًا</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>للتحكم في هذه الجلسة، يُرجى تعيين نفسك مشرفًا على شاشة العرض الرئيسية.</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>نعم، إزالة</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>سيؤدي الخروج من عرض الشبكة إلى إيقاف جميع المشاركين الذين يشاركون شاشاتهم حاليًا. هل تريد بالتأكيد الخروج والعودة إلى الصفحة الرئيسية على شاشة العرض الرئيسية؟ </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>نعم، خروج</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>إيقاف التحكم عن بُعد</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>إيقاف التحكم</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ إضافة</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>يمكن لعدة مشاركين مشاركة شاشاتهم في الوقت نفسه.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>جارٍ مشاركة الشاشة…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>أنت تشارك شاشتك في عرض الشبكة.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>إيقاف المشاركة مؤقتًا</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>استئناف المشاركة</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>إيقاف المشاركة</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>تم إيقاف مشاركة الشاشة مؤقتًا…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>شاشتك مخفية من عرض الشبكة ولا يمكن رؤيتها على شاشة العرض الرئيسية.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>الأداء</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>حدد جودة الدفق الافتراضية:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>تذكّر اختياري وتعيينه كافتراضي</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>جارٍ مشاركة شاشتك...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>بعد الموافقة، ستُعرض شاشتك على شاشة العرض الرئيسية</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>تم رفض مشاركة الشاشة</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>لم يوافق المشرف على مشاركة شاشتك</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>شاشات العرض الرئيسية</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>الجلسة ممتلئة</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>التحديث مطلوب</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>حدثت مشكلة</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>تمت الإزالة من الجلسة</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>تمت إزالتك من الجلسة.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>حدثت مشكلة</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>تغيّرت هوية شاشة العرض الرئيسية</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>تُعرّف شاشة العرض الرئيسية على العنوان %1 نفسها بشكل مختلف عن آخر مرة انضم فيها هذا الكمبيوتر إليها. يحدث هذا عند استبدال شاشة العرض أو إعادة تثبيتها، ولكنه قد يعني أيضًا أن جهازًا آخر ينتحل صفتها.

الهوية الجديدة: %2

لا تثق بالهوية الجديدة إلا إذا كنت تعرف سبب تغيّرها.</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>الثقة بالهوية الجديدة</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>شاشات العرض الرئيسية المعروفة</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>لم يتم تذكّر أي شاشة عرض رئيسية بعد.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>نسيان</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>تمت إعادة تعيين الإعدادات</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>تعذّرت قراءة ملف الإعدادات، لذا تبدأ الإعدادات من قيمها الافتراضية. تم الاحتفاظ بالملف التالف باسم %1.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>يلزم الوصول إلى الشبكة المحلية</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>في انتظار الدعوة…</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>مشاركة الصوت</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>جارٍ بدء التحكم عن بُعد</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>جارٍ التحكم في الشاشة</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>المعرّف: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>تم إيقاف التحكم عن بُعد</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>تم إيقاف التحكم عن بُعد على شاشة العرض الرئيسية. لم يعد بإمكانك التحكم في الشاشة عن بُعد.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>انتهى التحكم عن بُعد</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>أنهت مشكلة غير متوقعة التحكم عن بُعد في شاشة العرض الرئيسية.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>مشكلة في التحكم عن بُعد</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>حدثت مشكلة أثناء جلب صورة شاشة العرض الرئيسية للتحكم عن بُعد، لذا يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>البث إلى شاشة العرض الرئيسية</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>مشاهدة البث</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>الانضمام إلى الجلسة</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>تمكين وضع المشرف</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>فشل الاتصال</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>الاتصالات غير المحدودة غير مدعومة بعد</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>حدد منطقتك</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>اختر منطقتك للاتصال بالخادم الصحيح.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>الولايات المتحدة وبقية العالم</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>أوروبا فقط</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>تعذّر تسجيل الدخول</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>واجهتنا مشكلة أثناء تسجيل الدخول إلى حسابك. يُرجى الاتصال بمسؤول تكنولوجيا المعلومات للحصول على المساعدة.</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>يتطلب تسجيل الدخول المنفذ %1 على هذا الكمبيوتر، ويستخدمه برنامج آخر. أغلق ذلك البرنامج وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>الاتصال باسم:</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>ستتوفر معاينة لما تتم مشاركته قريبًا</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>ملاحظة: عند دعوة شخص ما إلى المشاركة، سيتم إنهاء كل ما هو نشط على شاشة العرض الرئيسية</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>حدثت مشكلة</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>حدث خطأ ما. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>%1 لم يعد متاحًا. يتم الآن استخدام %2.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 لم يعد متاحًا.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>معرّف الاجتماع: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>جارٍ عرض الفيديو...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>يُعرض هذا الفيديو حاليًا على الشاشة الرئيسية في الغرفة</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>جارٍ عرض رابط الويب...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>يُعرض رابط الويب هذا حاليًا على الشاشة الرئيسية في الغرفة</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>جاهز للتشغيل</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>جارٍ التشغيل...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>هل تريد بالتأكيد مسح كل التعليقات التوضيحية؟</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>لا يمكن التراجع عن هذا الإجراء، وستتم إزالة التعليقات التوضيحية لكل المشاركين</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>شارك الملفات وروابط الويب مع المشاركين الآخرين</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>لم تتم مشاركة أي شيء بعد</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>كن أول من يحمّل ملفًا أو يشارك رابطًا...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>لم تتم مشاركة أي مقاطع فيديو بعد</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>حمّل ملف فيديو من جهاز الكمبيوتر...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>لم تتم مشاركة أي روابط بعد</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>شارك رابط ويب...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>لم تتم مشاركة أي ملفات أخرى بعد</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>كن أول من يشارك مستندًا أو ملف PDF أو صورة وما إلى ذلك...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>يُرجى ملاحظة أنه ستتم إزالة كل العناصر المشتركة عند انتهاء الجلسة.</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>شارك ملفًا من جهاز الكمبيوتر</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>شارك رابط ويب أو فيديو ويب</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>جارٍ تحميل الفيديو...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>جارٍ تحميل الملف...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>خطأ في التحميل!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>فشل التحميل. يُرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>تم إلغاء التحميل!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>تم إلغاء التحميل. يُرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>جارٍ تحميل ملف...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>هل تريد بالتأكيد إزالة هذا الفيديو من العناصر المشتركة؟</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>لا يمكن التراجع عن هذا الإجراء، وستتم إزالة العنصر من العناصر المشتركة لكل المشاركين المتصلين.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>هل تريد بالتأكيد إزالة رابط الويب هذا من العناصر المشتركة؟</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>هل تريد بالتأكيد إزالة هذا الملف من العناصر المشتركة؟</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>ملف zip</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>ملف صورة</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>ملف صوتي</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>ملف نص عادي</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>ملف PDF</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>اختر ملفًا</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>تتعذر مشاركة هذا الملف</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>لا يمكن مشاركة الملفات من هذا النوع. يُرجى اختيار فيديو أو صورة أو ملف صوتي أو مستند أو ملف PDF أو ملف zip.</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>هذا الملف فارغ أو أكبر من أن تتم مشاركته. يُرجى اختيار ملف آخر.</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>يتعذر العثور على هذا الملف أو فتحه. يُرجى اختيار ملف آخر.</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>مشاركة رابط ويب</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>عنوان URL لموقع الويب</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>لا يبدو هذا رابط ويب صالحًا. يُرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>إضافة رابط</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>تتعذر إضافة ملفك في الوقت الحالي</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>يجري تحميل ملف آخر إلى الجلسة، يُرجى الانتظار حتى يكتمل التحميل ثم المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>التعليقات التوضيحية معطلة</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>وضع المشرف مفعّل. لا يمكن إضافة التعليقات التوضيحية إلا بواسطة مقدّم العرض الحالي وعلى الشاشة الرئيسية.</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>العرض معطل</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>وضع المشرف مفعّل. لا يمكن عرض العناصر المشتركة إلا من الشاشة الرئيسية.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>عرض الشبكة نشط حاليًا، لذا تم تعطيل عرض هذا العنصر. إذا كنت بحاجة إلى عرض هذا العنصر، فستحتاج أولاً إلى الخروج من عرض الشبكة.</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>إعدادات الخادم الوكيل غير مستخدمة</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>تعذّر استخدام إعدادات الخادم الوكيل المحفوظة: %1. إلى أن تعمل، يتصل التطبيق بدون خادم وكيل. يتم الاحتفاظ بالإعدادات؛ وتتم تجربتها مرة أخرى عند تغيّر الشبكة، ويمكن التحقق منها ضمن الإعدادات.</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>إنها غير مكتملة</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>تعذّر تنزيل البرنامج النصي للتكوين التلقائي</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>تعذّر تشغيل البرنامج النصي للتكوين التلقائي (فيه أخطاء، أو استغرق وقتًا طويلاً جدًا أو استهلك ذاكرة كبيرة جدًا)</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>تعذّر الوصول إلى الخادم الوكيل</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>يطلب الخادم الوكيل اسم مستخدم وكلمة مرور</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>لم يقبل الخادم الوكيل اسم المستخدم وكلمة المرور</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>البرنامج النصي للتكوين التلقائي أكبر من 4 MiB، لذا لم يُستخدم.</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>البرنامج النصي للتكوين التلقائي أكبر من 4 MiB</translation>
    </message>
</context>
</TS>
