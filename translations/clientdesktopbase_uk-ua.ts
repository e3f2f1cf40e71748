<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>Під час налаштування проксі-сервера за допомогою сценарію автоматичного налаштування потрібно вибрати сценарій. Введіть URL-адресу та повторіть спробу.</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>Помилка застосування параметрів проксі-сервера</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Тип помилки: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation>Підключення...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Ідентифікатор сеансу</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше ім’я</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Підключитися</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Увійти через Google</translation>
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
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Потрібна допомога?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Політика конфіденційності</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>Рішення від &lt;b&gt;Orbano&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Сеанс</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Спільні матеріали</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Гумка</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Знімок</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>Цей сеанс модерує викладач</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>Звідси ви можете керувати головним дисплеєм</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Запросити</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Віддалене керування</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Очікування: %1</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>Тут з’явиться спільний екран</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>На головному дисплеї в приміщенні зараз показується екран користувача %1</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Зупинити показ</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Дошка</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>На головному дисплеї показано кількох учасників</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Звук і відео</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Відеопотік</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>Вимикати звук на цьому пристрої під час показу екрана</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>Якщо цей параметр увімкнено, звук на цьому пристрої під час показу екрана буде вимкнено. Звук і надалі виводитиметься через головний дисплей.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Сенсорне керування</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>Увімкніть сенсорне керування, щоб керувати своїм пристроєм із головного дисплея.</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>Висока частота кадрів</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>Якщо цей параметр увімкнено, цей пристрій передає потік із вищою частотою кадрів.</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>Примітка. Програму на головному дисплеї слід оновити до останньої версії.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Проксі-сервер</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Виберіть якість потокового передавання:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Без проксі-сервера</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Тип проксі-сервера</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>Адреса вузла</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Доступна нова версія</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>Доступна версія %1 %2 (%3 %4), у вас установлено версію %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Нагадати пізніше</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Курсор</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>МЕНЮ</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Вихід із сеансу...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Ви дійсно хочете залишити цей сеанс?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Доки сеанс не завершено, ви можете знову приєднатися до нього за ідентифікатором сеансу. Перед виходом завантажте всі потрібні вам спільні матеріали.</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Вийти із сеансу</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Вихід із %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Ви дійсно хочете залишити цей сеанс і вийти з %1?</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>Показує: %1</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Показати мій екран</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Покажіть свій екран</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Учасники</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Режим сітки</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Показуйте одночасно до %1 учасників на головному дисплеї.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поділитися</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Видалити учасника</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Ви дійсно хочете видалити користувача %1 із сеансу?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Режим сітки не можна використовувати, поки активне віддалене керування.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Щоб відкрити режим сітки, зупиніть керування головним дисплеєм.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Посилання</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Інше</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Передавання...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Поділитися файлом</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Поділитися посиланням</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Поділитися медіафайлами</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Фото й відео</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторити спробу</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Архів</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудіо</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>Завантажено: %1</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Вас запросили стати доповідачем</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Вас запросили показати свій екран на головному дисплеї в приміщенні сеансу.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Що ви хочете зробити?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Вас запросили показати екран</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Вас запросили показати свій екран на головному дисплеї.</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>Ваш екран показується в сітці на головному дисплеї</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Швидше та стабільніше&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Якість потокового передавання: 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Вища якість, можливе уповільнення&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Якість потокового передавання: 1080p</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>Ваш екран показується на головному дисплеї в приміщенні</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>Модератор не схвалив ваш екран</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>Покажіть свій екран на головному дисплеї</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не зараз</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>Покажіть свій екран у сітці на головному дисплеї</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>Почати показ</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>Зупиніть трансляцію, щоб приєднатися до іншого сеансу</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>Зупиніть трансляцію, щоб залишити сеанс</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>Ви зупинили показ</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Змінити мову (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Для програми буде встановлено мову: %1. Натисніть «Застосувати», щоб підтвердити зміну.</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Вибір мови:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>У сеансі досягнуто максимальної кількості учасників.</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>Головний дисплей не підтримує вхід викладача.</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>Не вдалося підтвердити ваш вхід. Увійдіть знову.</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>Вхід заборонено</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>Вашому обліковому запису не дозволено модерувати цей сеанс.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Проблема з підключенням</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>Підключення до головного дисплея втрачено.</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Сталася неочікувана помилка. Повторіть спробу.</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>Режим модератора ввімкнено</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Нам потрібен ваш дозвіл</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>Щоб дозволити запис екрана, відкрийте налаштування – безпека та конфіденційність...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>Зрозуміло</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Дозвольте доступ до локальної мережі, щоб знайти дисплеї поблизу.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Дозволити</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>Модератор незабаром впустить вас</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Виберіть, що показати</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Увесь екран</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Екран</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Вікно (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>Ваш екран транслюватиметься на головний дисплей.</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Доступні дисплеї</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Знайдено дисплеїв поблизу: &lt;b&gt;1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Знайдено дисплеїв поблизу: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Приєднатися</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Показуйте до %1 учасників на головному дисплеї.</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>Режим модератора дає змогу схвалювати те, що показується на головному дисплеї.</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>Оновіть головний дисплей, щоб використовувати режим модератора.</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>Оновіть головний дисплей, щоб модерувати цей сеанс.</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>Цей дисплей поки що не підтримує необмежену кількість підключень.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Схвалити</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Відхилити</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Очікування схвалення</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Підключіться до сеансу, щоб показати свій екран.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Керуйте своїм сеансом</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Запрошуйте учасників показувати екран і керуйте своїм сеансом</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>наприклад, Олена Коваленко</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Увійти як викладач</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Введіть ідентифікатор, показаний на головному дисплеї</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Введіть ім’я, можна будь-яке</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Зараз ніхто не показує</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Зачекайте або почніть показ першим...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Запросити учасника</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Триває показ екрана...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(ви)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Режим сітки ввімкнено</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>Автоматично визначати параметри</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>Використовувати сценарій автоматичного налаштування</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Налаштувати проксі-сервер вручну</translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation>URL-адреса сценарію</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Якщо проксі-сервер вимагає пароль:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Ім’я користувача</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Неповні параметри проксі-сервера</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Під час ручного налаштування проксі-сервера поля «Адреса вузла» та «Порт» обов’язкові. Введіть дані проксі-сервера та повторіть спробу.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Під час ручного налаштування проксі-сервера потрібно ввести ім’я користувача та пароль. Перевірте дані та повторіть спробу.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Проксі-сервер успішно налаштовано.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Завантажити її зараз?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Це займе не більше хвилини...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Завантажити оновлення</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Завантаження оновлення...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>Це оновлення обов’язкове: клієнтом не можна користуватися, доки його не встановлено.</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>Оновлення завантажено та перевірено.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Установити оновлення</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>Не вдалося завантажити оновлення</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Доступне оновлення</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>Доступне оновлення клієнта solitra %1. Останню версію можна отримати на сторінці %2.</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Зараз показує інший учасник. Натисніть «Стати доповідачем», якщо хочете взяти керування на себе й показати свій екран на головному дисплеї в переговорній.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Стати доповідачем</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Вийти з режиму сітки</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Додано до сітки</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Примітка. Коли ви запрошуєте когось показати екран, усе, що зараз активне на головному дисплеї, буде завершено.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Запросіть учасника показати свій екран.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Підтвердьте підключення</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Щоб керувати цим сеансом, підтвердьте підключення на головному дисплеї.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Призначте себе модератором</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Щоб керувати цим сеансом, призначте себе модератором на головному дисплеї.</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Так, видалити</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Після виходу з режиму сітки показ екранів усіх учасників буде зупинено. Ви дійсно хочете вийти й повернутися на головну сторінку головного дисплея? </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Так, вийти</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Зупинити віддалене керування</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Зупинити керування</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Додати</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Кілька учасників можуть показувати свої екрани одночасно.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Показ екрана…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Ви показуєте свій екран у режимі сітки.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Призупинити показ</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Відновити показ</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Зупинити показ</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Показ екрана призупинено…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Ваш екран приховано із сітки, і його не видно на головному дисплеї.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Продуктивність</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Виберіть якість потокового передавання за замовчуванням:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Підтвердити</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Запам’ятати мій вибір і використовувати за замовчуванням</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Показ вашого екрана...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Після схвалення ваш екран з’явиться на головному дисплеї</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Показ екрана відхилено</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Модератор не схвалив показ вашого екрана</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>Головні дисплеї</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Сеанс заповнено</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Потрібне оновлення</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Виникла проблема</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>Видалення із сеансу</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>Вас видалили із сеансу.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Виявлено проблему</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>Ідентифікація головного дисплея змінилася</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>Головний дисплей за адресою %1 ідентифікує себе інакше, ніж під час останнього підключення цього комп’ютера. Так буває, якщо дисплей замінили або перевстановили, але це також може означати, що інший пристрій видає себе за нього.

Нова ідентифікація: %2

Довіряйте новій ідентифікації, лише якщо знаєте, чому вона змінилася.</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Довіряти новій ідентифікації</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>Відомі головні дисплеї</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>Поки що немає запам’ятованих головних дисплеїв.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Забути</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>Налаштування скинуто</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>Не вдалося прочитати файл налаштувань, тому застосовано значення за замовчуванням. Пошкоджений файл збережено як %1.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Потрібен доступ до локальної мережі</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Очікування запрошення…</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Передавати звук</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Запуск віддаленого керування</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Керування екраном</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Віддалене керування зупинено</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Віддалене керування зупинено на головному дисплеї. Ви більше не можете віддалено керувати екраном.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Віддалене керування завершено</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Віддалене керування головним дисплеєм завершено через неочікувану проблему.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Проблема з віддаленим керуванням</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Не вдалося отримати зображення екрана головного дисплея для віддаленого керування. Повторіть спробу.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Трансляція на головний дисплей</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Дивитися трансляцію</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Приєднатися до сеансу</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Увімкнути режим модератора</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Не вдалося підключитися</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Необмежена кількість підключень поки що не підтримується</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Виберіть регіон</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Виберіть свій регіон, щоб підключитися до потрібного сервера.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>США та решта світу</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Лише Європа</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Не вдалося ввійти</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Під час входу до вашого облікового запису виникла проблема. Зверніться по допомогу до ІТ-адміністратора.</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>Для входу потрібен порт %1 на цьому комп’ютері, але його використовує інша програма. Закрийте цю програму та повторіть спробу.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Підключення від імені:</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>Попередній перегляд показуваного вмісту невдовзі буде доступний</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>Примітка. Коли ви запрошуєте когось показати екран, усе, що зараз активне на головному дисплеї, буде завершено</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>Виникла проблема</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Щось пішло не так. Повторіть спробу.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>Пристрій %1 більше недоступний. Зараз використовується %2.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>Пристрій %1 більше недоступний.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>ID зустрічі: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Показ відео...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Це відео зараз показується на головному екрані в кімнаті</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Показ вебпосилання...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Це вебпосилання зараз показується на головному екрані в кімнаті</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Готово до відтворення</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Відтворення...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Ви впевнені, що хочете видалити всі позначки?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Цю дію не можна скасувати, позначки всіх учасників буде видалено</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Діліться файлами та вебпосиланнями з іншими учасниками</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Ще нічим не поділилися</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Завантажте файл або поділіться посиланням першим...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Ще не поділилися жодним відео</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Завантажте відеофайл зі свого комп’ютера...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Ще не поділилися жодним посиланням</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Поділіться вебпосиланням...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Ще не поділилися іншими файлами</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Поділіться документом, PDF, зображенням тощо першим...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Зверніть увагу: усі спільні елементи буде видалено після завершення сеансу.</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Поділитися файлом зі свого комп’ютера</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Поділитися вебпосиланням або вебвідео</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Завантаження відео...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Завантаження файлу...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Помилка завантаження!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Не вдалося завантажити. Спробуйте ще раз</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Завантаження скасовано!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Завантаження скасовано. Спробуйте ще раз</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Триває завантаження файлу...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Ви впевнені, що хочете видалити це відео зі спільних елементів?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Цю дію не можна скасувати; елемент буде видалено зі спільних елементів усіх підключених учасників.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Ви впевнені, що хочете видалити це вебпосилання зі спільних елементів?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Ви впевнені, що хочете видалити цей файл зі спільних елементів?</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Zip-файл</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Файл зображення</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Аудіофайл</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Звичайний текстовий файл</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>Файл PDF</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Виберіть файл</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>Неможливо поділитися цим файлом</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>Файлами цього типу не можна ділитися. Виберіть відео, зображення, аудіофайл, документ, PDF або zip-файл.</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>Цей файл порожній або завеликий, щоб ним поділитися. Виберіть інший файл.</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>Цей файл не знайдено або не вдається відкрити. Виберіть інший файл.</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Поділитися вебпосиланням</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>URL-адреса вебсайту</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Це не схоже на дійсне вебпосилання. Спробуйте ще раз</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Додати посилання</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Зараз неможливо додати ваш файл</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>До сеансу завантажується інший файл. Дочекайтеся завершення завантаження та спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Позначки вимкнено</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Увімкнено режим модератора. Позначки може додавати лише поточний доповідач і головний екран.</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Показ вимкнено</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Увімкнено режим модератора. Спільні елементи можна показувати лише з головного екрана.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Зараз увімкнено режим сітки, тому показ цього елемента вимкнено. Щоб показати цей елемент, спершу вийдіть із режиму сітки.</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>Параметри проксі-сервера не використовуються</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>Не вдалося використати збережені параметри проксі-сервера: %1. Доки вони не запрацюють, програма підключається без проксі-сервера. Параметри зберігаються; у разі зміни мережі програма знову спробує їх застосувати, а перевірити їх можна в розділі «Налаштування».</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>вони неповні</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>не вдалося завантажити сценарій автоматичного налаштування</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>не вдалося виконати сценарій автоматичного налаштування (він містить помилки або виконувався надто довго чи використав надто багато пам’яті)</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>проксі-сервер недоступний</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>проксі-сервер вимагає ім’я користувача та пароль</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>проксі-сервер не прийняв ім’я користувача та пароль</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>Сценарій автоматичного налаштування більший за 4 МіБ, тому його не використано.</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>сценарій автоматичного налаштування більший за 4 МіБ</translation>
    </message>
</context>
</TS>
