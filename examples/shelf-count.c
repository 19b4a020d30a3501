/* shelf-count.c: reads "shelf quantity" pairs from standard input and
   prints how many items each shelf holds, the fullest shelf first. */
#include <stdio.h>
#include <stdlib.h>

#define MAX_SHELVES 64

struct shelf {
    int number;
    long items;
};

static struct shelf shelves[MAX_SHELVES];
static int shelf_count;

/* Finds the shelf with this number, adding it when it is new. */
static struct shelf *find_shelf(int number)
{
    for (int i = 0; i < shelf_count; i++)
        if (shelves[i].number == number)
            return &shelves[i];
    if (shelf_count == MAX_SHELVES)
        return NULL;
    shelves[shelf_count].number = number;
    shelves[shelf_count].items = 0;
    return &shelves[shelf_count++];
}

/* Insertion sort, fullest first: the list is short. */
static void sort_shelves(void)
{
    for (int i = 1; i < shelf_count; i++) {
        struct shelf moving = shelves[i];
        int j = i - 1;
        while (j >= 0 && shelves[j].items < moving.items) {
            shelves[j + 1] = shelves[j];
            j--;
        }
        shelves[j + 1] = moving;
    }
}

int main(void)
{
    int number;
    long quantity;
    while (scanf("%d %ld", &number, &quantity) == 2) {
        struct shelf *s = find_shelf(number);
        if (s == NULL) {
            fprintf(stderr, "more than %d shelves\n", MAX_SHELVES);
            return EXIT_FAILURE;
        }
        s->items += quantity;
    }
    sort_shelves();
    for (int i = 0; i < shelf_count; i++)
        printf("shelf %3d: %6ld items\n", shelves[i].number, shelves[i].items);
    return 0;
}
